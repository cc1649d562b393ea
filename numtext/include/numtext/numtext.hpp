// Numbers as texts, the same in every locale and on every system: what the
// prompts show for a value, what the results print, and what a CAD program
// reads back exactly. Standard C++ only, so that the console, the drawing
// and a web page all use it without the platform.
#pragma once

#include <cstddef>

namespace numtext {

// Room for any double written by the texts below, its zero byte included:
// the largest double with six decimals and thousands separators is 309
// digits, 102 separators, a sign, a point and six decimals.
inline constexpr std::size_t number_room = 432;

// Writes v to text (room at least 1; cut to fit) with '.' as the decimal
// point whatever the locale, and gives text:
//   exact    17 significant digits ("%.17g"), which give the double back
//            when read; what a CAD program is to read
//   fixed    decimals digits after the point ("%.*f", decimals 0 to 17), as
//            the programs print their results
//   shortest the fewest significant digits ("%.*g", 1 to 17) that give the
//            double back when read, as %g writes them ("1e-17", "0.1",
//            "1e+02" for 100)
//   shown    as a prompt shows a value: the fewest decimals (0 to 10) that
//            give it back within 1e-9 (fewest_decimals), and ',' between
//            groups of three digits left of the point ("1,234.5")
// Non-finite values are written as printf writes them ("inf", "nan").
const char* exact(double v, char* text, std::size_t room);
const char* shortest(double v, char* text, std::size_t room);
const char* fixed(double v, int decimals, char* text, std::size_t room);
const char* shown(double v, char* text, std::size_t room);

// The fewest decimals, 0 to 10, that show v with the printf conversion
// letter (f, e or g, or a capital; any other is f) so that the text read
// back differs from v by less than 1e-9: decimals for f, digits after the
// mantissa's point for e, significant digits for g. With single, v is a
// float's value and the read-back is compared as a float. A value that is
// not finite gives 0.
int fewest_decimals(double v, char letter, bool single);

// A printf format with one precision argument for each real conversion
// letter: "%.*e" for 'e', and so on; "%.*f" for any other letter.
const char* precision_format(char letter);

// The most decimals of fixed_integer: 10^decimals must be exact in a double.
inline constexpr int fixed_decimals_max = 9;
inline constexpr double powers_of_ten[fixed_decimals_max + 1] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                                 1e5, 1e6, 1e7, 1e8, 1e9};

// The integer that printf's "%.<decimals>f" writes for v, the decimal point
// left out: v·10^decimals rounded to nearest, ties to even, from its exact
// value. Gives false when v·10^decimals, rounded to a double, reaches 2^52
// in magnitude (or v is not finite), where a unit of it exceeds a half and
// the rounding argument no longer holds; decimals is 0 to
// fixed_decimals_max.
bool fixed_integer(double v, int decimals, double& n);

// What "%.<decimals>f" writes for v, into out (room for 32 characters), and
// its length; 0 when fixed_integer gives false. No printf: a few
// floating-point operations instead of printf's multiple-precision work.
std::size_t fixed_fast(double v, int decimals, char* out);

// Inserts ',' between groups of three digits counted leftwards from the
// reference point of text[0, region): its last '.', else the place just
// after its last digit. A group is separated only where a digit stands just
// before the place, so a sign or a blank never gets one ("-123.5" stays,
// "   1234567" becomes "   1,234,567"); a region without digits and without
// '.' stays as it is. The text after region moves along; size grows by the
// commas inserted, at most one for every three characters before the
// reference point, and the caller provides the room.
void group_thousands(char* text, std::size_t& size, std::size_t region);

}  // namespace numtext
