// The drawing's elementary functions, made of the four operations and the
// square root, which IEEE 754 rounds the same everywhere, and of the exact
// frexp and ldexp: the drawing's bytes are then the same on every system.
// The C libraries' atan2 and hypot differ in their last bits
// (glibc's and musl's, on which the web page runs), and a DXF writes
// angles to 17 digits. Each is within a few units in the last place of the
// C library's (drawing/tests/elementary_test.cpp).
#pragma once

#include <cmath>
#include <utility>

namespace drawing::detail {

inline constexpr double pi = 3.14159265358979323846;

// sqrt(x^2 + y^2), scaled by a power of two so that no square overflows or
// vanishes.
inline double hypot(double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    if (std::isinf(x) || std::isinf(y)) return INFINITY;
    if (x < y) std::swap(x, y);
    if (!(x > 0)) return x + y;  // zero, or NaN
    int e = 0;
    std::frexp(x, &e);
    const double sx = std::ldexp(x, -e), sy = std::ldexp(y, -e);
    return std::ldexp(std::sqrt(sx * sx + sy * sy), e);
}

namespace elementary {

// atan(v) for |v| <= 0.2 by its series to v^25: the first term left out is
// below 0.2^27 / 27, under 1e-20.
inline double atan_small(double v) {
    const double v2 = v * v;
    double r = 1.0 / 25;
    for (int k = 11; k >= 0; --k) r = 1.0 / (2 * k + 1) - v2 * r;
    return v * r;
}

// atan(t) for 0 <= t <= 1: above tan(pi/8), pi/4 + atan((t - 1)/(t + 1)),
// then the half angle, atan(u) = 2 atan(u / (1 + sqrt(1 + u^2))), which
// brings the argument below 0.2.
inline double atan_unit(double t) {
    double base = 0;
    double u = t;
    if (t > 0.41421356237309503) {
        base = pi / 4;
        u = (t - 1) / (t + 1);
    }
    return base + 2 * atan_small(u / (1 + std::sqrt(1 + u * u)));
}

}  // namespace elementary

// atan2(y, x) in radians, -pi to pi, as the C library's.
inline double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double a = 0;
    if (ax == 0 && ay == 0) {
        a = 0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        a = pi / 4;
    } else if (ay <= ax) {
        a = elementary::atan_unit(ay / ax);
    } else {
        a = pi / 2 - elementary::atan_unit(ax / ay);
    }
    if (std::signbit(x)) a = pi - a;
    return std::signbit(y) ? -a : a;
}

}  // namespace drawing::detail
