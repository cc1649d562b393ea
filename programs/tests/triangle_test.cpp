// circlen's triangle, laid out for its drawing, against exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frontend/triangle.hpp"

namespace {

// The triangle's corners and centre, against exact values: lengths that
// give integer or exactly known coordinates, a needle, and lengths whose
// squares overflow.
TEST(DrawingTriangle, LaidOutFromTheLengths) {
    struct Case {
        double l12, l13, l23;
        double x3, y3, cx, cy;
        double tolerance;  // relative to the longest length
    };
    // clang-format off
    const Case cases[] = {
        {3, 4, 5, 0, 4, 1.5, 2, 0},                 // the right angle at point 1
        {5, 3, 4, 1.8, 2.4, 2.5, 0, 1e-15},         // the right angle at point 3: the centre on the axis
        {4, 5, 3, 4, 3, 2, 1.5, 1e-15},             // at point 2
        {2, 2, 2, 1, std::sqrt(3.0), 1, 1 / std::sqrt(3.0), 1e-15},
        {2, 1.1, 1.1, 1, std::sqrt(0.21), 1, (0.21 - 1) / 2 / std::sqrt(0.21), 1e-15},  // obtuse at 3: below
        {1e-17, 1, 1, 5e-18, 1, 5e-18, 0.5, 1e-15},  // a needle, its short side on the axis
        {3e200, 4e200, 5e200, 0, 4e200, 1.5e200, 2e200, 1e-15},
        {3e-200, 4e-200, 5e-200, 0, 4e-200, 1.5e-200, 2e-200, 1e-15},
    };
    // clang-format on
    for (const Case& c : cases) {
        double x3 = 0, y3 = 0, cx = 0, cy = 0;
        frontend::lay_out_triangle(c.l12, c.l13, c.l23, x3, y3, cx, cy);
        const double scale = std::fmax(c.l12, std::fmax(c.l13, c.l23)) * c.tolerance;
        const std::string shown =
            std::to_string(c.l12) + " " + std::to_string(c.l13) + " " + std::to_string(c.l23);
        EXPECT_NEAR(x3, c.x3, scale) << shown;
        EXPECT_NEAR(y3, c.y3, scale) << shown;
        EXPECT_NEAR(cx, c.cx, scale) << shown;
        EXPECT_NEAR(cy, c.cy, scale) << shown;
    }
}

}  // namespace
