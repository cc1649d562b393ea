#include <algorithm>
#include <cmath>

#include "geometry/geometry.hpp"
#include "geometry/src/quad.hpp"

namespace geometry {

std::int16_t circr(double l1, double l2, double l3, double& r) {
    r = 0.0;
    double a = l1, b = l2, c = l3;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0;
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    // With a >= b >= c, c > a - b is the whole triangle inequality, decided
    // exactly: a - b is exact whenever it can be below c (b > a/2), whereas
    // b + c may round down to a for a needle whose c is below a's last unit.
    if (!(c > 0.0) || !(c > a - b)) return 0;

    // Kahan's form of Heron's area: with the sides sorted, each parenthesis
    // is a sum of like signs or an exact difference of close values, so no
    // cancellation loses digits. In 113 bits the products of the doubles
    // neither overflow nor underflow, whatever their size, and only the
    // last rounding to a double remains.
    using detail::quad;
    const quad A = a, B = b, C = c;
    const quad area4 = detail::root((A + (B + C)) * (C - (A - B)) * (C + (A - B)) * (A + (B - C)));
    const double radius = static_cast<double>(A * B * C / area4);
    if (!std::isfinite(radius)) return 0;
    r = radius;
    return 1;
}

}  // namespace geometry
