#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "angles.hpp"
#include "exact.hpp"
#include "geometry/geometry.hpp"

namespace geometry {

namespace {

using detail::Exact;

// The angle at P1, in radians, of the triangle whose sides from P1 are
// |P1 P2| (its square g2, exactly) and d1, and whose third side is d2, when
// they make one. With far = (d1 + d2)² - g2 and near = g2 - (d1 - d2)²,
// far·near = 16·area², and from the law of cosines
//   2·d1·g·sin α = 4·area = sqrt(far·near),  2·d1·g·cos α = d1² + g2 - d2²,
// so α = atan2(sqrt(far·near), d1² + g2 - d2²), the two arguments formed
// exactly and rounded once each: relative errors below 2^-51 (approximate)
// and, for the root, 2^-52 + 2^-53 < 2^-51.4. Relative errors e_y and e_x
// turn atan2(y, x) by sin α cos α (e_y - e_x), at most half their sum: the
// angle is within 2^-51 radians of the exact one, plus atan2's own
// rounding, for every shape, a needle's angle near 0 and one near π
// included, where a half-angle cosine near 1 would lose digits. The signs
// of far and near decide exactly whether the lengths make a triangle.
// Gives NaN when they make none; π (the double nearest it) when
// d2 > d1 + g, the point then lying on the line P1 P2 on the side away from
// P2. In radians, so that the passage through degrees and back cancels the
// decimal π's own error: 180 degrees would come back as 3.1415926535898
// radians, 6.8e-15 more than π.
double angle_at_p1(const Exact<2>& g2, double d1, double d2) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    Exact<1> a, b, sum, difference;
    assign(d1, a);
    assign(d2, b);
    add(a, b, sum);
    subtract(a, b, difference);
    Exact<2> far, near;
    multiply(sum, sum, far);
    subtract(far, g2, far);
    multiply(difference, difference, near);
    subtract(g2, near, near);
    if (sign(far) < 0) return none;                                             // |P1 P2| > d1 + d2
    if (sign(near) < 0) return sign(difference) > 0 ? none : std::numbers::pi;  // d1 > d2 + g, or d2 > d1 + g
    Exact<2> cosine, t;
    multiply(a, a, cosine);
    add(cosine, g2, cosine);
    multiply(b, b, t);
    subtract(cosine, t, cosine);
    Exact<4> area16;
    multiply(far, near, area16);
    // Both in one unit, 2^top: the exponents of the approximations are
    // multiples of 48, so that of the product's halves exactly.
    const detail::Approximation s = approximate(area16), c = approximate(cosine);
    const int s_exponent = s.exponent / 2, c_exponent = c.exponent;
    const int top = s_exponent > c_exponent ? s_exponent : c_exponent;
    const double y = std::ldexp(std::sqrt(s.mantissa), s_exponent - top);
    const double x = std::ldexp(c.mantissa, c_exponent - top);
    return std::atan2(y, x);
}

}  // namespace

void apex(double x1, double y1, double d1, double x2, double y2, double d2, double& xa, double& ya,
          double& xb, double& yb) {
    const double none = std::numeric_limits<double>::quiet_NaN();
    xa = ya = xb = yb = none;
    for (double v : {x1, y1, d1, x2, y2, d2}) {
        if (!std::isfinite(v)) return;
    }
    if (!(d1 > 0.0 && d2 > 0.0)) return;
    Exact<1> a, b, dx, dy;
    assign(x2, a);
    assign(x1, b);
    subtract(a, b, dx);
    assign(y2, a);
    assign(y1, b);
    subtract(a, b, dy);
    Exact<2> g2, t;
    multiply(dx, dx, g2);
    multiply(dy, dy, t);
    add(g2, t, g2);
    if (sign(g2) == 0) return;  // P1 = P2: no base to turn from
    const double angle = angle_at_p1(g2, d1, d2);
    if (std::isnan(angle)) return;
    const double alpha = angle * detail::degrees_per_radian;

    // The base's direction, from its differences rounded once each; where
    // one is beyond the doubles, from the approximations of the exact ones
    // in a common unit.
    double run = x2 - x1, rise = y2 - y1;
    if (!std::isfinite(run) || !std::isfinite(rise)) {
        const detail::Approximation ax = approximate(dx), ay = approximate(dy);
        const int top = ax.exponent > ay.exponent ? ax.exponent : ay.exponent;
        run = std::ldexp(ax.mantissa, ax.exponent - top);
        rise = std::ldexp(ay.mantissa, ay.exponent - top);
    }
    const double theta = std::atan2(rise, run);
    const double base = theta * detail::degrees_per_radian;

    // With u = 2^-53, the direction of each solution is off by at most: the
    // angle at P1, 2^-50 (8u, atan2's rounding included, or π's rounding)
    // and its rounding
    // in degrees (180u degrees, πu radians); the base's direction, 5u (its
    // differences' roundings and atan2's) and its rounding in degrees (πu);
    // their sum's rounding (below 360u degrees, 2πu) and that of its
    // conversion to radians (2πu); the two constants' product, within 2u of
    // 1, on an angle below 2π (4πu): in all 13u + 10πu < 45u. cos and sin
    // are within 2u, the product with d1 u: a vertex within 48u·d1 < 6e-15·d1
    // of the exact one, and then rounded to its coordinates.
    const double t1 = base - alpha;  // turning clockwise: the right-hand solution
    xa = x1 + d1 * std::cos(t1 * detail::radians_per_degree);
    ya = y1 + d1 * std::sin(t1 * detail::radians_per_degree);
    const double t2 = base + alpha;
    xb = x1 + d1 * std::cos(t2 * detail::radians_per_degree);
    yb = y1 + d1 * std::sin(t2 * detail::radians_per_degree);
}

void bisect(double x1, double y1, double x2, double y2, double& xa, double& ya, double& xb, double& yb) {
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    apex(x1, y1, length, x2, y2, length, xa, ya, xb, yb);
}

}  // namespace geometry
