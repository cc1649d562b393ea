// The texts of a drawing: numbers as the C locale writes them, whatever
// locale is in force, and labels made safe for XML.
#pragma once

#include <cstddef>
#include <cstdio>

namespace frontend {

// Room for any double written by these routines, its zero byte included:
// the largest double with six decimals and thousands separators is 309
// digits, 102 separators, a sign, a point and six decimals.
inline constexpr std::size_t number_room = 432;

// Writes v to text (room at least number_room) with '.' as the decimal
// point whatever the locale:
//   exact    17 significant digits ("%.17g"), which give the double back
//            when read; what a CAD program is to read
//   fixed    decimals digits after the point ("%.*f", decimals 0 to 17), as
//            the programs print their results
//   shown    as a prompt shows a value: the fewest decimals (0 to 10) that
//            give it back within 1e-9, and ',' between groups of three
//            digits left of the point ("1,234.5")
// Non-finite values are written as printf writes them ("inf", "nan").
// Each gives text.
const char* exact_text(double v, char* text, std::size_t room);
const char* fixed_text(double v, int decimals, char* text, std::size_t room);
const char* shown_text(double v, char* text, std::size_t room);

// Writes text to file as XML character data or attribute value: & < > " '
// as entities, and characters that XML 1.0 does not allow (the controls but
// tab, line feed and carriage return) as '?'.
void put_xml(std::FILE* file, const char* text);

}  // namespace frontend
