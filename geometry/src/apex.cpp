#include <cmath>

#include "angles.hpp"
#include "geometry/geometry.hpp"

namespace geometry {

namespace {

// Keeps a cosine inside the arc cosine's domain: a magnitude of 1 or more
// becomes its sign, so a quotient that rounding pushed just past 1 gives the
// angle 0. NaN passes unchanged.
double capped_cosine(double r) {
    const double magnitude = r < 0.0 ? -r : r;
    if (magnitude >= 1.0) return r > 0.0 ? 1.0 : -1.0;
    return r;
}

}  // namespace

void apex(double x1, double y1, double d1, double x2, double y2, double d2, double& xa, double& ya,
          double& xb, double& yb) {
    const double g = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));  // the base P1 P2
    const double s = (d1 + d2 + g) * 0.5;                                       // the semi-perimeter
    // Half-angle formula: cos²(θ/2) = s(s − opposite side) / (product of the sides at θ).
    const double beta = std::acos(capped_cosine(std::sqrt(s * (s - d1) / (d2 * g)))) *
                        detail::degrees_per_half_radian;  // at P2
    const double gamma = std::acos(capped_cosine(std::sqrt(s * (s - g) / (d1 * d2)))) *
                         detail::degrees_per_half_radian;     // at P
    const double alpha = (detail::half_turn - beta) - gamma;  // at P1

    double theta = 0.0;  // direction of the base, radians
    if (y2 - y1 != 0.0 || x2 - x1 != 0.0) theta = std::atan2(y2 - y1, x2 - x1);
    const double base = theta * detail::degrees_per_radian;

    const double t1 = base - alpha;  // turning clockwise: the right-hand solution
    xa = x1 + d1 * std::cos(t1 * detail::radians_per_degree);
    ya = y1 + d1 * std::sin(t1 * detail::radians_per_degree);
    const double t2 = t1 + alpha * 2.0;
    xb = x1 + d1 * std::cos(t2 * detail::radians_per_degree);
    yb = y1 + d1 * std::sin(t2 * detail::radians_per_degree);
}

void bisect(double x1, double y1, double x2, double y2, double& xa, double& ya, double& xb, double& yb) {
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    apex(x1, y1, length, x2, y2, length, xa, ya, xb, yb);
}

}  // namespace geometry
