#include <cmath>
#include <initializer_list>

#include "geometry/geometry.hpp"
#include "geometry/src/quad.hpp"

namespace geometry {

namespace {

using detail::magnitude;
using detail::quad;

// The points relative to P1, in 113 bits: exact for coordinates of like
// size, and within 2^-113 of the largest one otherwise.
struct Sides {
    quad ux, uy;  // P2 − P1
    quad vx, vy;  // P3 − P1
    quad wx, wy;  // P3 − P2
};

// The centre of the circle through (0, 0), (x2, y2), (x3, y3), by the
// bisector construction, in a frame scaled so that the largest coordinate
// is near 1: squares and products then neither overflow nor underflow,
// whatever the points' size. Gives false when the construction meets no
// point, as it can for the thinnest triangles.
bool construct(double x2, double y2, double x3, double y3, double& cx, double& cy) {
    double a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y;
    bisect(0.0, 0.0, x2, y2, a1x, a1y, a2x, a2y);
    bisect(x2, y2, x3, y3, b1x, b1y, b2x, b2y);
    return isect(a1x, a1y, a2x, a2y, b1x, b1y, b2x, b2y, cx, cy) == 1 && std::isfinite(cx) && std::isfinite(cy);
}

}  // namespace

Circle circ3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy, double& r) {
    cx = 0.0;
    cy = 0.0;
    r = 0.0;
    double largest = 0.0;
    for (double c : {x1, y1, x2, y2, x3, y3}) {
        if (!std::isfinite(c)) return Circle::out_of_range;
        largest = std::fmax(largest, std::fabs(c));
    }

    const Sides s{quad(x2) - x1, quad(y2) - y1, quad(x3) - x1, quad(y3) - y1, quad(x3) - x2, quad(y3) - y2};

    // A stored coordinate is its typed value rounded to the nearest double:
    // off by at most half a unit in its last place, 2^-53 of its magnitude,
    // which u bounds for all six coordinates.
    const quad u = quad(largest) / quad(9007199254740992.0);  // 2^53
    auto indistinct = [&](quad dx, quad dy) { return magnitude(dx) <= 2 * u && magnitude(dy) <= 2 * u; };
    if (indistinct(s.ux, s.uy) || indistinct(s.vx, s.vy) || indistinct(s.wx, s.wy)) return Circle::coincide;

    // Twice the signed area, exact but for one rounding to 113 bits. Moving
    // each coordinate by at most u changes it by at most u times the sum of
    // the sides' components (its derivative by each coordinate is a side's
    // component), plus 8u² from the products of two moves. Within that
    // bound the points may lie on one line as typed, and no circle is
    // claimed; beyond it the triangle is real, however thin.
    const quad area2 = s.ux * s.vy - s.uy * s.vx;
    const quad sides = magnitude(s.ux) + magnitude(s.uy) + magnitude(s.vx) + magnitude(s.vy) + magnitude(s.wx) +
                       magnitude(s.wy);
    if (magnitude(area2) <= u * sides + 8 * u * u) return Circle::collinear;

    // The construction, relative to P1 and scaled by 2^-e: halves first, so
    // that even the difference of two extreme coordinates stays finite.
    const double h2x = 0.5 * x2 - 0.5 * x1;
    const double h2y = 0.5 * y2 - 0.5 * y1;
    const double h3x = 0.5 * x3 - 0.5 * x1;
    const double h3y = 0.5 * y3 - 0.5 * y1;
    int e = 0;
    std::frexp(std::fmax(std::fmax(std::fabs(h2x), std::fabs(h2y)), std::fmax(std::fabs(h3x), std::fabs(h3y))), &e);
    quad wx = 0;
    quad wy = 0;
    double ox = 0.0;
    double oy = 0.0;
    if (construct(std::ldexp(h2x, -e), std::ldexp(h2y, -e), std::ldexp(h3x, -e), std::ldexp(h3y, -e), ox, oy)) {
        const quad up = detail::power_of_two(e + 1);  // the scaled frame holds the halves
        wx = ox * up;
        wy = oy * up;
    }

    // The centre w, relative to P1, solves the bisectors' equations
    // 2(P2 − P1)·w = |P2 − P1|² and 2(P3 − P1)·w = |P3 − P1|². The
    // construction meets them up to rounding that grows with the thinness of
    // the triangle; their residuals, exact here, give the correction by
    // Cramer's rule, after which only the rounding to doubles remains.
    const quad ru = s.ux * s.ux + s.uy * s.uy - 2 * (s.ux * wx + s.uy * wy);
    const quad rv = s.vx * s.vx + s.vy * s.vy - 2 * (s.vx * wx + s.vy * wy);
    wx += (ru * s.vy - rv * s.uy) / (2 * area2);
    wy += (rv * s.ux - ru * s.vx) / (2 * area2);

    const double centre_x = static_cast<double>(quad(x1) + wx);
    const double centre_y = static_cast<double>(quad(y1) + wy);
    const double radius = detail::length(wx, wy);
    if (!std::isfinite(centre_x) || !std::isfinite(centre_y) || !std::isfinite(radius)) return Circle::out_of_range;
    cx = centre_x;
    cy = centre_y;
    r = radius;
    return Circle::found;
}

}  // namespace geometry
