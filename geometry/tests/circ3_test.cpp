#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "circle_reference.hpp"
#include "geometry/geometry.hpp"

namespace {

using geometry::CircleStatus;

struct Point {
    double x, y;
};

struct Fit {
    CircleStatus status;
    double cx, cy, r;
};

Fit fit(Point a, Point b, Point c) {
    Fit f{};
    f.status = geometry::circ3(a.x, a.y, b.x, b.y, c.x, c.y, f.cx, f.cy, f.r);
    return f;
}

std::string printed(double v) {
    char text[400];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
}

struct Known {
    const char* name;
    Point a, b, c;
    double cx, cy, r;  // the exact circle, rounded to doubles
};

// Circles whose exact centre and radius are known: the results are those
// values rounded to the nearest double, exactly.
TEST(Circ3, KnownCircles) {
    const double L = std::numeric_limits<double>::max(), t = 0x1p1000;
    // clang-format off
    const Known cases[] = {
        {"3-4-5", {0, 0}, {4, 0}, {0, 3}, 2, 1.5, 2.5},
        {"right angle", {0, 0}, {2, 0}, {0, 2}, 1, 1, std::sqrt(2.0)},
        {"general", {1, 1}, {5, 2}, {3, 7}, 53.0 / 22, 85.0 / 22, 3.1915435784621744},
        {"the defaults", {3.121, 4.121}, {1, 5}, {-1.121, 4.121}, 1, 2.001546075085323, 2.998453924914677},
        {"large", {10000, 10000}, {13000, 14000}, {10000, 18000}, 26500.0 / 3, 14000, 12500.0 / 3},
        {"huge", {1e200, 0}, {0, 1e200}, {-1e200, 0}, 0, 0, 1e200},
        {"tiny", {1e-200, 0}, {0, 1e-200}, {-1e-200, 0}, 0, 0, 1e-200},
        {"symmetric about x = 0", {0, 2.4}, {1, 0.7}, {-1, 0.7}, 0, 1.2558823529411764, 1.1441176470588235},
        // The centres lie on the largest double, at either end: the rounding
        // steps up to it, and from -L past it towards -2^1024.
        {"at the largest double", {L, t}, {L, -t}, {L - t, 0}, L, 0, t},
        {"at the most negative double", {-L, t}, {-L, -t}, {-L + t, 0}, -L, 0, t},
        // Tiny and nearly on one line: the area's bound leaves the sign
        // uncertain, and only corners of both signs, certain each, show a line.
        {"tiny, nearly collinear", {0x1.2e6ec352ca31dp-477, 0x1.9ab6b9953154dp-481},
         {0x1.2e6ec352ca31cp-477, 0x1.9ab6b9953154ap-481}, {0x1.2e6ec352ca31fp-477, 0x1.9ab6b99531548p-481},
         0x1.2e6ec352ca31dp-477, 0x1.9ab6b99531505p-481, 0x1.1fd626dcbd286p-527},
    };
    // clang-format on
    for (const Known& c : cases) {
        const Fit f = fit(c.a, c.b, c.c);
        ASSERT_EQ(f.status, CircleStatus::found) << c.name;
        EXPECT_EQ(f.cx, c.cx) << c.name;
        EXPECT_EQ(f.cy, c.cy) << c.name;
        EXPECT_EQ(f.r, c.r) << c.name;
        EXPECT_FALSE((f.cx == 0 && std::signbit(f.cx)) || (f.cy == 0 && std::signbit(f.cy)))
            << c.name << ": an exact zero is +0";
    }
}

struct Printed {
    const char* name;
    Point a, b, c;
    const char *r, *cx, *cy;
};

// Points for which a construction in rounded arithmetic printed wrong digits
// or claimed no circle: the exact circle, to four decimals.
TEST(Circ3, HardPointsPrintExactDigits) {
    // clang-format off
    const Printed cases[] = {
        {"symmetric about x = 0", {0, 2.4}, {1, 0.7}, {-1, 0.7}, "1.1441", "0.0000", "1.2559"},
        {"a large coordinate beside small ones", {1e16, 0}, {0, 0}, {0, 1}, "5000000000000000.0000",
         "5000000000000000.0000", "0.5000"},
        {"a height of one unit in the last place of 1", {0, 0}, {1, 0}, {0.5, 2.2204460492503136e-16},
         "562949953421311.8750", "0.5000", "-562949953421311.8750"},
        {"differences that do not fit a double", {0, 1e20}, {0, 0.1}, {30000, 0.7}, "50000000009999998976.0000",
         "-999999999984999.8750", "50000000000000000000.0000"},
        {"thin", {0, 0}, {1, 1e-6}, {2, 0}, "500000.0000", "1.0000", "-500000.0000"},
    };
    // clang-format on
    for (const Printed& c : cases) {
        const Fit f = fit(c.a, c.b, c.c);
        ASSERT_EQ(f.status, CircleStatus::found) << c.name;
        EXPECT_EQ(printed(f.r), c.r) << c.name;
        EXPECT_EQ(printed(f.cx), c.cx) << c.name;
        EXPECT_EQ(printed(f.cy), c.cy) << c.name;
    }
}

struct NoCircle {
    const char* name;
    Point a, b, c;
    CircleStatus why;
};

// No made-up circles: every output is 0 and the reason is told.
TEST(Circ3, PointsThatDetermineNoCircle) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double max = std::numeric_limits<double>::max();
    // clang-format off
    const NoCircle cases[] = {
        {"points 1 and 2", {1, 2}, {1, 2}, {3, 4}, CircleStatus::coincide},
        {"points 2 and 3", {1, 2}, {3, 4}, {3, 4}, CircleStatus::coincide},
        {"points 1 and 3", {1, 2}, {3, 4}, {1, 2}, CircleStatus::coincide},
        {"all three", {5, 5}, {5, 5}, {5, 5}, CircleStatus::coincide},
        {"all zero", {0, 0}, {0, 0}, {0, 0}, CircleStatus::coincide},
        {"one unit in the last place apart", {1, 1}, {std::nextafter(1.0, 2.0), 1}, {0, 3}, CircleStatus::coincide},
        {"grid points a rounding apart", {500000.123, 5000000.456},
         {500000.123, std::nextafter(5000000.456, 6e6)}, {500010, 5000000}, CircleStatus::coincide},
        {"the smallest subnormal from zero", {0, 0}, {tiny, 0}, {0, 1}, CircleStatus::coincide},
        {"horizontal", {5, 1}, {7, 1}, {9, 1}, CircleStatus::collinear},
        {"diagonal", {0, 0}, {1, 1}, {3, 3}, CircleStatus::collinear},
        {"decimals on the diagonal", {0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}, CircleStatus::collinear},
        {"decimals on y = 4x - 0.1", {0.1, 0.3}, {0.2, 0.7}, {0.4, 1.5}, CircleStatus::collinear},
        {"vertical", {2, -1}, {2, 7}, {2, 3}, CircleStatus::collinear},
        {"far out on one line", {500000.1, 5000000.3}, {500000.2, 5000000.7}, {500000.4, 5000001.5},
         CircleStatus::collinear},
        {"on one line only through products of two moves", {1, 1}, {1 - 7 * 0x1p-53, 1 + 3 * 0x1p-52},
         {1 - 0x1p-53, 1 + 2 * 0x1p-52}, CircleStatus::collinear},
        {"middle point repeated far away", {1e15, 1e15}, {2e15, 2e15}, {-3e15, -3e15}, CircleStatus::collinear},
        {"infinite", {inf, 0}, {0, 1}, {1, 0}, CircleStatus::out_of_range},
        {"minus infinite", {0, 0}, {0, -inf}, {1, 0}, CircleStatus::out_of_range},
        {"not a number", {0, 0}, {0, 1}, {1, nan}, CircleStatus::out_of_range},
        {"circle beyond the doubles", {-1e308, 0}, {1e308, 0}, {0, 1e293}, CircleStatus::too_large},
        {"radius beyond the doubles, centre 0", {max, max}, {-max, -max}, {max, -max}, CircleStatus::too_large},
        // Beyond 2^250 on one axis, subnormal on the other: the intervals'
        // moves, 2^-1075 on the y axis, cannot put these on one line.
        {"far out with subnormal heights", {-0x1.14d1facdc53a3p+280, 0},
         {-0x1.14d1facdc53a5p+280, -0x0.0000000000002p-1022}, {-0x1.14d1facdc53a7p+280, -0x0.0000000000001p-1022},
         CircleStatus::too_large},
    };
    // clang-format on
    for (const NoCircle& c : cases) {
        double cx = 7, cy = 7, r = 7;
        EXPECT_EQ(geometry::circ3(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, cx, cy, r), c.why) << c.name;
        EXPECT_EQ(cx, 0.0) << c.name;
        EXPECT_EQ(cy, 0.0) << c.name;
        EXPECT_EQ(r, 0.0) << c.name;
    }
}

// Distinct points at the smallest distances the doubles have keep their
// circle: two units in the last place apart, two subnormals apart, a
// height that no rounding of the coordinates can take away.
TEST(Circ3, SmallestDistinctPointsKeepTheirCircle) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    // clang-format off
    const Point cases[][3] = {
        {{1, 1}, {1 + 0x1p-51, 1}, {0, 3}},
        {{0, 0}, {4 * tiny, 0}, {0, 4 * tiny}},
        {{3, 1.5}, {2.999999999999999, 1.4999999999999987}, {3.0000000000000018, 1.4999999999999993}},
    };
    // clang-format on
    for (const auto& p : cases) EXPECT_EQ(fit(p[0], p[1], p[2]).status, CircleStatus::found) << p[1].x;
}

struct Boundary {
    const char* name;
    Point a, b, c;
    CircleStatus inside;  // as given
    Point c_outside;      // the last point moved just past the boundary
};

// Each decision at its boundary: the first set lies just inside it, the
// second, one step of the doubles further, just outside. A margin twice as
// wide, or one that leaves out the interval of any one coordinate, moves the
// boundary past one of the pair.
//   - Coincide: for x1 <= x2, x2 - x1 <= above(x1) + below(x2), each
//     interval reaching halfway to the neighbouring double. 1 - 2^-53
//     reaches 2^-54 above, and 1, a power of two, 2^-54 below (its lower
//     neighbour is half as far as its upper one): 2^-53 apart they meet, and
//     the next double above 1 is beyond reach.
//   - Collinear: moving the six coordinates within their intervals changes
//     twice the area by the side components times the moves, plus products
//     of two moves. For (1.25, 1.5), (1.75, 1.25) and a third point near
//     (1.5, 1.375), the middle of the first two, every coordinate's interval
//     is needed to reach the line from 3 units of 1.5's last place away,
//     and 4 units are beyond reach. (-1, 1), (1, -1), (0, t): twice the area
//     is 2t; the moves towards zero of the four coordinates ±1 reach half as
//     far as those away from it, 2^-54 against 2^-53, and in all they reach
//     3·2^-53 and a little more: t = 3·2^-54 is on the line and the next
//     double above it is not. (0, 1), (1, 1), (2, 1 - 3·2^-53) lie on one
//     line only if 1's interval reaches a full 2^-53 below it, into what
//     rounds to the double beneath 1: it does not, and they have a circle.
TEST(Circ3, DecisionsAtTheirBoundaries) {
    // clang-format off
    const Boundary cases[] = {
        {"coincide in x", {1 - 0x1p-53, 1}, {0, 3}, {1, 1}, CircleStatus::coincide, {1 + 0x1p-52, 1}},
        {"coincide in y", {1, 1 - 0x1p-53}, {3, 0}, {1, 1}, CircleStatus::coincide, {1, 1 + 0x1p-52}},
        {"coincide at zero", {0, 0}, {0, 1}, {0x1p-1074, 0}, CircleStatus::coincide, {0x1p-1073, 0}},
        {"collinear, every interval counts", {1.25, 1.5}, {1.75, 1.25}, {1.5 - 3 * 0x1p-52, 1.375},
         CircleStatus::collinear, {1.5 - 4 * 0x1p-52, 1.375}},
        {"collinear, on the other side", {1.25, 1.5}, {1.75, 1.25}, {1.5 + 3 * 0x1p-52, 1.375},
         CircleStatus::collinear, {1.5 + 4 * 0x1p-52, 1.375}},
        {"collinear through the origin", {-1, 1}, {1, -1}, {0, 0x1.8p-53}, CircleStatus::collinear,
         {0, 0x1.8p-53 + 0x1p-105}},
        {"collinear below a power of two", {0, 1}, {1, 1}, {2, 1 - 2 * 0x1p-53}, CircleStatus::collinear,
         {2, 1 - 3 * 0x1p-53}},
        {"collinear far out", {1e15, 1e15}, {2e15, 2e15}, {-3e15, -3e15 + 2}, CircleStatus::collinear,
         {-3e15, -3e15 + 2.5}},
    };
    // clang-format on
    for (const Boundary& c : cases) {
        EXPECT_EQ(fit(c.a, c.b, c.c).status, c.inside) << c.name << ", inside";
        EXPECT_EQ(fit(c.a, c.b, c.c_outside).status, CircleStatus::found) << c.name << ", outside";
        // The reference agrees on both sides.
        using geometry::testing::expected_circle;
        EXPECT_EQ(expected_circle(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y).status, c.inside) << c.name;
        EXPECT_EQ(expected_circle(c.a.x, c.a.y, c.b.x, c.b.y, c.c_outside.x, c.c_outside.y).status,
                  CircleStatus::found)
            << c.name;
    }
}

}  // namespace
