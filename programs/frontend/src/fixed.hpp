// A double in fixed-point notation with a given number of decimals,
// correctly rounded (ties to even), as printf's "%.*f" writes it in the "C"
// locale: the same text, faster for the values that results usually are.
#pragma once

#include <cstddef>

namespace frontend {

// The most decimals write_fixed takes.
inline constexpr int most_fixed_decimals = 17;

// Room for any double written by write_fixed: 309 digits, a sign, a point
// and most_fixed_decimals.
inline constexpr std::size_t fixed_room = 330;

// Writes v with decimals digits after the point (0 to most_fixed_decimals,
// no point for 0) at text, which has room for fixed_room bytes, and gives
// the end of what was written (no zero byte). Negative values and -0 carry
// a minus sign, also when they round to zero ("-0.0000"); infinities and
// NaN are written as "inf", "-inf", "nan".
char* write_fixed(double v, int decimals, char* text);

}  // namespace frontend
