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
// NaN are written as "inf", "-inf", "nan", "-nan" on every system.
char* write_fixed(double v, int decimals, char* text);

// Room for any double written by write_shortest.
inline constexpr std::size_t shortest_room = 32;

// Writes v at text (room for shortest_room bytes) in the fewest significant
// digits that read back as v (next to a power of two, perhaps one more), in
// the form that std::to_chars(text, end, v) writes: the
// plain form where it is no longer than the exponent form ("100", "0.001",
// "1.5e+22", "5e-324"; a whole number with its exact digits), '.' as the
// point; infinities and NaN as write_fixed writes them. Gives the end of what was written (no zero byte).
char* write_shortest(double v, char* text);

}  // namespace frontend
