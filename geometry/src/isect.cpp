#include <cmath>

#include "geometry/geometry.hpp"

namespace geometry {

std::int16_t isect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double& x, double& y) {
    const double det = (y2 - y1) * (x4 - x3) - (y4 - y3) * (x2 - x1);
    if (det == 0.0 || std::isnan(det)) {
        x = 0.0;
        y = 0.0;
        return 0;
    }
    // Cramer's rule with P1 as the origin: the first line's moment
    // x1·y2 − x2·y1 vanishes there, and the second's is formed from
    // differences, so coordinates far from the origin cost no digits.
    const double n = (x3 - x1) * (y4 - y1) - (x4 - x1) * (y3 - y1);
    x = x1 - n * (x2 - x1) / det;
    y = y1 - n * (y2 - y1) / det;
    return 1;
}

}  // namespace geometry
