// Fixed-point text of a real without printf, for the common case of a value
// of moderate size: exactly what "%.<decimals>f" writes, found with a few
// floating-point operations instead of printf's multiple-precision work.
#pragma once

#include <cstddef>

namespace console::detail {

// The most decimals of the fast path: ndec probes 0 to 9 decimals, and vpr
// shows a real with the count ndec found, so 9 covers every count but
// ndec's last answer, 10 (no probe was close enough), which vpr leaves to
// printf. fixed_integer needs 10^decimals exact in a double, as every power
// of ten up to 10^22 is.
inline constexpr int fixed_decimals_max = 9;
inline constexpr double powers_of_ten[fixed_decimals_max + 1] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                                                 1e5, 1e6, 1e7, 1e8, 1e9};

// The integer that printf's "%.<decimals>f" writes for v, the decimal point
// left out: v·10^decimals rounded to nearest, ties to even, from its exact
// value. Gives false when v·10^decimals, rounded to a double, reaches 2^52
// in magnitude (or v is not finite), where a unit of it exceeds a half and
// the rounding argument of fixed.cpp no longer holds; decimals is 0 to
// fixed_decimals_max.
bool fixed_integer(double v, int decimals, double& n);

// What "%.<decimals>f" writes for v, into out (room for 32 characters), and
// its length; 0 when fixed_integer gives false.
std::size_t fixed_text(double v, int decimals, char* out);

}  // namespace console::detail
