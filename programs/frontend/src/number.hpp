// Numbers as the programs read them from a command line and from files of
// point sets: strtod's syntax in the "C" locale, the whole text and nothing
// else, converted to the nearest double (correctly rounded, ties to even).
#pragma once

#include <cstddef>

namespace frontend {

// The longest text read_number takes; a longer one is no number. Lines of a
// point-set file are shorter still.
inline constexpr std::size_t number_text_room = 4096;

// Whether the text [first, last) is one number in strtod's syntax, whole: an
// optional sign, then decimal digits with an optional point and an optional
// exponent ("12", "-.5", "1e-3"), a hexadecimal number with its prefix and an
// optional binary exponent ("0x1p3", "-0X.8"), "inf", "infinity" or "nan"
// (any case, "nan(chars)" too). Leading or trailing blanks, a second sign, a
// decimal comma, a unit ("12mm") or a prefix without digits ("0x") make it
// no number. When it is one, value receives it, as strtod would give it:
// beyond the largest double an infinity, below the smallest subnormal zero,
// each with the sign.
bool read_number(const char* first, const char* last, double& value);

// The same for a zero-terminated text.
bool read_number(const char* text, double& value);

}  // namespace frontend
