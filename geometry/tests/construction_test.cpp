#include <gtest/gtest.h>

#include <cmath>

#include "geometry/geometry.hpp"

namespace {

// The passage through degrees with the thirteen-decimal p costs about 1e-14
// on coordinates near 1; exact geometry is met to within this.
constexpr double tolerance = 1e-12;

struct ApexCase {
    const char* name;
    double x1, y1, d1, x2, y2, d2;
    double xa, ya, xb, yb;
};

TEST(Apex, ThirdVertexOnBothSides) {
    // clang-format off
    const ApexCase cases[] = {
        {"3-4-5 on the x axis", 0, 0, 3, 5, 0, 4, 1.8, -2.4, 1.8, 2.4},
        {"base along +y", 1, 1, 3, 1, 6, 4, 3.4, 2.8, -1.4, 2.8},
        {"base along -x", 0, 0, 3, -5, 0, 4, -1.8, 2.4, -1.8, -2.4},
        {"d2 > d1 + base: on the line, away from P2", 0, 0, 1, 1, 0, 3, -1, 0, -1, 0},
        {"d1 + d2 = base: the point of the segment", 0, 0, 1, 3, 0, 2, 1, 0, 1, 0},
        {"equilateral", 0, 0, 2, 2, 0, 2, 1, -std::sqrt(3.0), 1, std::sqrt(3.0)},
    };
    // clang-format on
    for (const ApexCase& c : cases) {
        double xa, ya, xb, yb;
        geometry::apex(c.x1, c.y1, c.d1, c.x2, c.y2, c.d2, xa, ya, xb, yb);
        EXPECT_NEAR(xa, c.xa, tolerance) << c.name;
        EXPECT_NEAR(ya, c.ya, tolerance) << c.name;
        EXPECT_NEAR(xb, c.xb, tolerance) << c.name;
        EXPECT_NEAR(yb, c.yb, tolerance) << c.name;
    }
}

// Coinciding base points and a zero length leave the reals: NaN, not a
// made-up point, and no trap.
TEST(Apex, DegenerateInputGivesNaN) {
    double xa, ya, xb, yb;
    geometry::apex(0, 0, 0, 0, 0, 0, xa, ya, xb, yb);
    EXPECT_TRUE(std::isnan(xa) && std::isnan(ya) && std::isnan(xb) && std::isnan(yb));
    geometry::bisect(2, 3, 2, 3, xa, ya, xb, yb);
    EXPECT_TRUE(std::isnan(xa) && std::isnan(ya));
}

TEST(Bisect, EquilateralApexes) {
    double xa, ya, xb, yb;
    geometry::bisect(0, 0, 2, 0, xa, ya, xb, yb);
    EXPECT_NEAR(xa, 1, tolerance);
    EXPECT_NEAR(ya, -1.7320508075688772, tolerance);
    EXPECT_NEAR(xb, 1, tolerance);
    EXPECT_NEAR(yb, 1.7320508075688772, tolerance);
    // Far from the origin the apexes keep their place relative to the ends.
    geometry::bisect(500000, 5000000, 500002, 5000000, xa, ya, xb, yb);
    EXPECT_NEAR(xa - 500001, 0, 1e-9);
    EXPECT_NEAR(ya - 5000000, -1.7320508075688772, 1e-9);
}

struct IsectCase {
    const char* name;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int result;
    double x, y;
};

TEST(Isect, MeetingPointOrZero) {
    // clang-format off
    const IsectCase cases[] = {
        {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, 1, 1, 1},
        {"outside both segments", 0, 0, 1, 0, 5, 1, 5, 2, 1, 5, 0},
        {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0},
        {"one line twice", 0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 0},
        {"a line of one point", 1, 1, 1, 1, 0, 2, 2, 0, 0, 0, 0},
        {"far from the origin", 500000, 5000000, 500002, 5000002, 500000, 5000002, 500002, 5000000, 1, 500001,
         5000001},
    };
    // clang-format on
    for (const IsectCase& c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(geometry::isect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.result) << c.name;
        EXPECT_NEAR(x, c.x, tolerance) << c.name;
        EXPECT_NEAR(y, c.y, tolerance) << c.name;
    }
    double x = -7, y = -7;
    EXPECT_EQ(geometry::isect(0, 0, NAN, 1, 0, 1, 1, 0, x, y), 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

}  // namespace
