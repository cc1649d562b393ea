#include <cmath>
#include <initializer_list>

#include "exact.hpp"
#include "geometry/geometry.hpp"

namespace geometry {

namespace {

using detail::Exact;

// b - a exactly.
void difference(double b, double a, Exact<1>& out) {
    Exact<1> x, y;
    assign(b, x);
    assign(a, y);
    subtract(x, y, out);
}

}  // namespace

std::int16_t isect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double& x, double& y) {
    x = 0.0;
    y = 0.0;
    for (double v : {x1, y1, x2, y2, x3, y3, x4, y4}) {
        if (!std::isfinite(v)) return 0;
    }
    // The determinant (y2 - y1)(x4 - x3) - (y4 - y3)(x2 - x1), exactly: the
    // lines are parallel (or one of them a point) exactly when it is 0, and
    // a determinant that rounding alone would make 0 still has its meeting
    // point. Its approximation, within 2^-51 of it, is the divisor.
    Exact<1> a, b, c, d;
    difference(y2, y1, a);
    difference(x4, x3, b);
    difference(y4, y3, c);
    difference(x2, x1, d);
    Exact<2> det, t;
    multiply(a, b, det);
    multiply(c, d, t);
    subtract(det, t, det);
    if (sign(det) == 0) return 0;
    const detail::Approximation divisor = approximate(det);
    // Cramer's rule with P1 as the origin: the first line's moment
    // x1·y2 − x2·y1 vanishes there, and the second's is formed from
    // differences, so coordinates far from the origin cost no digits. Each
    // quotient is taken in the divisor's unit, so that a divisor beyond the
    // doubles (or below them) divides all the same, and a line along an
    // axis keeps its coordinate exactly (0 over any divisor is 0).
    const double n = (x3 - x1) * (y4 - y1) - (x4 - x1) * (y3 - y1);
    x = x1 - std::ldexp(n * (x2 - x1) / divisor.mantissa, -divisor.exponent);
    y = y1 - std::ldexp(n * (y2 - y1) / divisor.mantissa, -divisor.exponent);
    return 1;
}

}  // namespace geometry
