#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/geometry.hpp"

namespace {

using geometry::Circle;

struct Point {
    double x, y;
};

struct Fit {
    Circle found;
    double cx, cy, r;
};

Fit fit(Point a, Point b, Point c) {
    Fit f{};
    f.found = geometry::circ3(a.x, a.y, b.x, b.y, c.x, c.y, f.cx, f.cy, f.r);
    return f;
}

struct Case {
    const char* name;
    Point a, b, c;
    double cx, cy, r;
};

// Circles whose exact centre and radius are known; the results are those
// values rounded to doubles, to within a few units in the last place.
TEST(Circ3, KnownCircles) {
    const Case cases[] = {
        {"3-4-5", {0, 0}, {4, 0}, {0, 3}, 2, 1.5, 2.5},
        {"general", {1, 1}, {5, 2}, {3, 7}, 53.0 / 22, 85.0 / 22, std::sqrt(4930.0) / 22},
        {"the defaults", {3.121, 4.121}, {1, 5}, {-1.121, 4.121}, 1, 2.0015460750853242, 2.9984539249146758},
        {"right angle", {0, 0}, {2, 0}, {0, 2}, 1, 1, std::sqrt(2.0)},
        {"large", {10000, 10000}, {13000, 14000}, {10000, 18000}, 26500.0 / 3, 14000, 12500.0 / 3},
        {"thin", {0, 0}, {1, 1e-6}, {2, 0}, 1, -499999.9999995, 500000.0000005},
        {"huge", {1e200, 0}, {0, 1e200}, {-1e200, 0}, 0, 0, 1e200},
        {"tiny", {1e-200, 0}, {0, 1e-200}, {-1e-200, 0}, 0, 0, 1e-200},
    };
    for (const Case& c : cases) {
        const Fit f = fit(c.a, c.b, c.c);
        ASSERT_EQ(f.found, Circle::found) << c.name;
        EXPECT_DOUBLE_EQ(f.cx, c.cx) << c.name;
        EXPECT_DOUBLE_EQ(f.cy, c.cy) << c.name;
        EXPECT_DOUBLE_EQ(f.r, c.r) << c.name;
    }
}

// Whatever order the points come in, the same circle, to the last bit.
TEST(Circ3, OrderOfPointsDoesNotMatter) {
    for (const auto& triangle : {std::array<Point, 3>{{{3.121, 4.121}, {1, 5}, {-1.121, 4.121}}},
                                 std::array<Point, 3>{{{500000.123, 5000000.456}, {500010.5, 5000003.25},
                                                       {500020.75, 5000000.125}}},
                                 std::array<Point, 3>{{{0, 0}, {1, 1e-6}, {2, 0}}}}) {
        std::array<int, 3> order{0, 1, 2};
        const Fit first = fit(triangle[0], triangle[1], triangle[2]);
        do {
            const Fit f = fit(triangle[order[0]], triangle[order[1]], triangle[order[2]]);
            EXPECT_EQ(f.found, Circle::found);
            EXPECT_EQ(f.cx, first.cx);
            EXPECT_EQ(f.cy, first.cy);
            EXPECT_EQ(f.r, first.r);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

struct NoCircle {
    const char* name;
    Point a, b, c;
    Circle why;
};

// No made-up circles: every output is 0 and the reason is told.
TEST(Circ3, PointsThatDetermineNoCircle) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const NoCircle cases[] = {
        {"points 1 and 2", {1, 2}, {1, 2}, {3, 4}, Circle::coincide},
        {"points 2 and 3", {1, 2}, {3, 4}, {3, 4}, Circle::coincide},
        {"points 1 and 3", {1, 2}, {3, 4}, {1, 2}, Circle::coincide},
        {"all three", {5, 5}, {5, 5}, {5, 5}, Circle::coincide},
        {"all zero", {0, 0}, {0, 0}, {0, 0}, Circle::coincide},
        {"one unit in the last place apart", {1, 1}, {std::nextafter(1.0, 2.0), 1}, {0, 3}, Circle::coincide},
        {"grid points a rounding apart", {500000.123, 5000000.456}, {500000.123, std::nextafter(5000000.456, 6e6)},
         {500010, 5000000}, Circle::coincide},
        {"horizontal", {5, 1}, {7, 1}, {9, 1}, Circle::collinear},
        {"diagonal", {0, 0}, {1, 1}, {3, 3}, Circle::collinear},
        {"decimals on the diagonal", {0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}, Circle::collinear},
        {"decimals on y = 4x - 0.1", {0.1, 0.3}, {0.2, 0.7}, {0.4, 1.5}, Circle::collinear},
        {"vertical", {2, -1}, {2, 7}, {2, 3}, Circle::collinear},
        {"far out on one line", {500000.1, 5000000.3}, {500000.2, 5000000.7}, {500000.4, 5000001.5},
         Circle::collinear},
        {"middle point repeated far away", {1e15, 1e15}, {2e15, 2e15}, {-3e15, -3e15}, Circle::collinear},
        {"infinite", {inf, 0}, {0, 1}, {1, 0}, Circle::out_of_range},
        {"minus infinite", {0, 0}, {0, -inf}, {1, 0}, Circle::out_of_range},
        {"not a number", {0, 0}, {0, 1}, {1, nan}, Circle::out_of_range},
        {"circle beyond the doubles", {-1e308, 0}, {1e308, 0}, {0, 1e293}, Circle::out_of_range},
        {"smallest distinct points", {0, 0}, {tiny, 0}, {0, tiny}, Circle::found},
    };
    for (const NoCircle& c : cases) {
        double cx = 7, cy = 7, r = 7;
        EXPECT_EQ(geometry::circ3(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, cx, cy, r), c.why) << c.name;
        if (c.why == Circle::found) continue;
        EXPECT_EQ(cx, 0.0) << c.name;
        EXPECT_EQ(cy, 0.0) << c.name;
        EXPECT_EQ(r, 0.0) << c.name;
    }
}

// A thin triangle whose height is a few units of rounding keeps its circle;
// at one unit it is taken as a line.
TEST(Circ3, CollinearBoundIsTheRoundingOfTheCoordinates) {
    // u = 2^-53 · 2 for these points; the bound on twice the area is about
    // u times the sides' components, 4u + 2h, here.
    const double u = std::ldexp(2.0, -53);
    EXPECT_EQ(fit({0, 0}, {1, 8 * u}, {2, 0}).found, Circle::found);
    EXPECT_EQ(fit({0, 0}, {1, 1.5 * u}, {2, 0}).found, Circle::collinear);
}

}  // namespace
