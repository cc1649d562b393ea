// 113-bit binary reals (IEEE binary128), for the few steps of circ3 that
// must be exact: the product of two doubles fits in one, and so does the
// difference of two doubles of like size. Only the arithmetic operators and
// conversions are used, which the compiler's own runtime provides.
#pragma once

#include <cmath>

namespace geometry::detail {

__extension__ typedef __float128 quad;

inline quad magnitude(quad v) { return v < 0 ? -v : v; }

inline quad larger(quad a, quad b) { return a < b ? b : a; }

// 2^n, exactly, for any n a double's exponents can produce.
inline quad power_of_two(int n) {
    quad result = 1;
    quad factor = n < 0 ? quad(0.5) : quad(2);
    for (unsigned k = static_cast<unsigned>(n < 0 ? -n : n); k != 0; k >>= 1) {
        if ((k & 1u) != 0) result *= factor;
        factor *= factor;
    }
    return result;
}

// The length of (x, y) rounded to a double: the vector is brought near 1 by
// a power of two, its square root taken in double and polished by one Newton
// step in 113 bits, so the result is correctly rounded but for ties far below
// a unit in the last place. Infinite when the length exceeds every double.
inline double length(quad x, quad y) {
    const quad big = larger(magnitude(x), magnitude(y));
    if (big == 0) return 0.0;
    // Its exponent, read through a double: lengths far outside the doubles'
    // normal range are brought into it first.
    int shift = 0;
    if (big < quad(0x1p-900)) shift = 1000;
    if (big > quad(0x1p900)) shift = -1000;
    int e = 0;
    std::frexp(static_cast<double>(big * power_of_two(shift)), &e);
    e -= shift;
    const quad down = power_of_two(-e);
    const quad sx = x * down;
    const quad sy = y * down;
    const quad square = sx * sx + sy * sy;  // in [1/4, 2)
    const double root = std::sqrt(static_cast<double>(square));
    const quad polished = (root + square / root) / 2;
    return static_cast<double>(polished * power_of_two(e));
}

}  // namespace geometry::detail
