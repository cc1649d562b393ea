// The engineering form of a real: a mantissa of 1 to below 1000 and an
// exponent that is a multiple of 3, in place of printf's exponent notation.
#pragma once

#include <cstddef>
#include <cstdio>

namespace console::detail {

// The longest text engineering() writes: a sign, four digits, a point, ten
// decimals, " E" and a five-character exponent.
inline constexpr std::size_t engineering_max = 1 + 4 + 1 + 10 + 2 + 5;

// Writes v in engineering form into out (room for engineering_max characters
// and a zero) and gives its length. The mantissa has a magnitude of 1 to
// below 1000 and the fewest decimals that show it within 1e-9 (ndec with
// "f" when single is true, the mantissa then held as a float, else with
// "lf"); a blank, 'E' and the exponent, a multiple of 3, follow. The digits
// are those of v exactly, rounded once, so every digit shown is right for
// the value as stored; subnormal values included. When rounding carries a
// mantissa up to 1000 it shows as "1000" with the exponent unchanged. Zero
// shows "0 E0" ("-0 E0" for a negative zero); infinities and NaN show as
// printf's %f writes them, in capitals when letter is E, F or G.
// mantissa_end receives the end of the mantissa (the whole text for a value
// that is not finite). stream receives ndec's messages; there are none for
// these descriptors.
std::size_t engineering(double v, bool single, char letter, char* out, std::size_t& mantissa_end,
                        std::FILE* stream);

}  // namespace console::detail
