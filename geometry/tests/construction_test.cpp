#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "exact_reference.hpp"
#include "geometry/geometry.hpp"
#include "quick_cases.hpp"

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

// No triangle, no vertex: NaN, not a made-up point, and no trap. Among them
// coinciding base points, whatever the lengths, and a zero length.
TEST(Apex, NoTriangleGivesNaN) {
    const double inf = INFINITY;
    // clang-format off
    const double cases[][6] = {
        {0, 0, 0, 0, 0, 0},  // all zero
        {1, 2, 3, 1, 2, 4},  // P1 = P2 with d2 > d1
        {1, 2, 3, 1, 2, 3},  // P1 = P2 with d1 = d2
        {0, 0, 0, 3, 0, 3},  // d1 = 0
        {0, 0, 3, 3, 0, 0},  // d2 = 0
        {0, 0, -1, 1, 0, 1},  // a negative length
        {0, 0, 3, 1, 0, 1},  // d1 > d2 + |P1 P2|
        {0, 0, 1, 3, 0, 1},  // |P1 P2| > d1 + d2
        {0, 0, 1, 3, 0, std::nextafter(2.0, 0.0)},  // short by one unit in the last place
        {0, 0, inf, 1, 0, 1},
        {0, NAN, 1, 1, 0, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        double xa = 7, ya = 7, xb = 7, yb = 7;
        geometry::apex(c[0], c[1], c[2], c[3], c[4], c[5], xa, ya, xb, yb);
        EXPECT_TRUE(std::isnan(xa) && std::isnan(ya) && std::isnan(xb) && std::isnan(yb))
            << c[0] << " " << c[1] << " " << c[2] << " " << c[3] << " " << c[4] << " " << c[5];
    }
    double xa, ya, xb, yb;
    geometry::bisect(2, 3, 2, 3, xa, ya, xb, yb);
    EXPECT_TRUE(std::isnan(xa) && std::isnan(ya) && std::isnan(xb) && std::isnan(yb));
}

namespace ref = geometry::testing;

// sqrt(v) to within 2^-120 of it, v > 0.
ref::Dyadic root(const ref::Dyadic& v) {
    ref::Integer w = v.whole;
    int e = v.exponent;
    if (e % 2 != 0) {
        w = ref::shifted_left(w, 1);
        e -= 1;
    }
    const int k = std::max(0, (242 - ref::bit_length(w)) / 2 + 1);
    return {ref::integer_square_root(ref::shifted_left(w, 2 * k)), e / 2 - k};
}

// The exact vertices, each coordinate rounded to a double from a root
// within 2^-120 of the exact one: with D = P2 - P1, g² = |D|²,
// far = (d1 + d2)² - g², near = g² - (d1 - d2)², S = sqrt(far·near) (four
// times the area) and C = d1² + g² - d2², the foot of the height lies at
// C / (2g²)·D from P1 and the vertex S / (2g²)·|D| from the foot, at a
// right angle to D; for d2 > d1 + g, P1 - d1·D / g. False for no triangle.
bool exact_vertices(const double (&c)[6], double (&v)[4]) {
    const ref::Dyadic x1 = ref::dyadic(c[0]), y1 = ref::dyadic(c[1]), d1 = ref::dyadic(c[2]);
    const ref::Dyadic dx = ref::subtract(ref::dyadic(c[3]), x1), dy = ref::subtract(ref::dyadic(c[4]), y1);
    const ref::Dyadic d2 = ref::dyadic(c[5]);
    const ref::Dyadic g2 = ref::add(ref::multiply(dx, dx), ref::multiply(dy, dy));
    const ref::Dyadic sum = ref::add(d1, d2), difference = ref::subtract(d1, d2);
    const ref::Dyadic far = ref::subtract(ref::multiply(sum, sum), g2);
    const ref::Dyadic near = ref::subtract(g2, ref::multiply(difference, difference));
    if (ref::sign(d1) <= 0 || ref::sign(d2) <= 0 || ref::sign(g2) == 0 || ref::sign(far) < 0) return false;
    const auto at = [](const ref::Dyadic& base, const ref::Dyadic& n, const ref::Dyadic& d) {
        return ref::rounded_quotient(ref::add(ref::multiply(base, d), n), d);
    };
    if (ref::sign(near) < 0) {
        if (ref::sign(difference) > 0) return false;
        const ref::Dyadic g = root(g2);  // P1 - d1·D/g
        v[0] = v[2] = at(x1, ref::negated(ref::multiply(d1, dx)), g);
        v[1] = v[3] = at(y1, ref::negated(ref::multiply(d1, dy)), g);
        return true;
    }
    const ref::Dyadic cosine = ref::subtract(ref::add(ref::multiply(d1, d1), g2), ref::multiply(d2, d2));
    const ref::Dyadic s =
        ref::sign(far) == 0 || ref::sign(near) == 0 ? ref::Dyadic{} : root(ref::multiply(far, near));
    const ref::Dyadic twice_g2 = ref::add(g2, g2);
    const ref::Dyadic along_x = ref::multiply(cosine, dx), along_y = ref::multiply(cosine, dy);
    const ref::Dyadic across_x = ref::multiply(s, dy), across_y = ref::multiply(s, dx);
    v[0] = at(x1, ref::add(along_x, across_x), twice_g2);  // right: D turned clockwise
    v[1] = at(y1, ref::subtract(along_y, across_y), twice_g2);
    v[2] = at(x1, ref::subtract(along_x, across_x), twice_g2);
    v[3] = at(y1, ref::add(along_y, across_y), twice_g2);
    return true;
}

// What apex promises: within 6e-15·d1 of the exact vertex, plus a unit in
// the last place of the coordinate.
void expect_near_exact(const double (&c)[6], const std::string& what, double& worst) {
    double v[4];
    double got[4] = {7, 7, 7, 7};
    geometry::apex(c[0], c[1], c[2], c[3], c[4], c[5], got[0], got[1], got[2], got[3]);
    char text[300];
    std::snprintf(text, sizeof text, "%s: apex(%a, %a, %a, %a, %a, %a)", what.c_str(), c[0], c[1], c[2], c[3],
                  c[4], c[5]);
    if (!exact_vertices(c, v)) {
        EXPECT_TRUE(std::isnan(got[0]) && std::isnan(got[1]) && std::isnan(got[2]) && std::isnan(got[3]))
            << text << ": no triangle";
        return;
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(std::isfinite(got[i])) << text << ": output " << i;
        const double off = std::fabs(got[i] - v[i]);
        const double unit = std::nextafter(std::fabs(v[i]), INFINITY) - std::fabs(v[i]);
        EXPECT_LE(off, 6e-15 * c[2] + unit)
            << text << ": output " << i << " is " << got[i] << ", not " << v[i];
        worst = std::max(worst, std::max(0.0, off - unit) / c[2]);
    }
}

// Needles and flat triangles, whose angles lie near 0 and near π: the
// vertex within its bound of the exact one, and NaN exactly when the
// lengths as stored make no triangle. The first needle's sides differ by
// 3.8e-17 (d2 + |P1 P2| - d1), far below the last place of the lengths; the
// second has the angles 8.3e-6, 1e-10 and nearly π.
TEST(Apex, NeedlesAgainstTheExactVertex) {
    // clang-format off
    const double fixed[][6] = {
        {-0x1.42b9fb5985072p-1, 0x1.39d06a576352cp-1, 0x1.fff3b82367551p+0, -0x1.b088146eab1f7p-1,
         0x1.bedc38c8b5fecp-1, 0x1.a9b2e9bbeae64p+0},
        {0, 0, 1, 1e-10, 0, 1 - 1e-10 + 4e-21},
        {0, 0, 3, 5, 0, 4},
        {500000.1, 5000000.3, 1e-3, 500000.1 + 1e-3, 5000000.3, 1e-3},
        {0, 0, 1e300, 1e300, 1e300, 1e300},
        {0, 0, 1e-300, 1e-300, 0, 1e-300},
        {0, 0, 1, 3, 0, 2},   // d1 + d2 = |P1 P2|
        {0, 0, 3, 1, 0, 2},   // d1 = d2 + |P1 P2|
        {0, 0, 1, 1, 0, 3},   // d2 > d1 + |P1 P2|
    };
    // clang-format on
    double worst = 0;
    for (const auto& c : fixed) expect_near_exact(c, "fixed", worst);
    // Generated: d2 within a few units in the last place of d1 - g, d1 + g
    // and g - d1 (g the base's length rounded), so that the angle at P2, at
    // P1 or at P lies near π, and the triangle test goes either way.
    ref::Stream s(41);
    int triangles = 0;
    for (int i = 0; i < 3000; ++i) {
        const double x1 = s.typed(), y1 = s.typed();
        const double length = std::ldexp(1.0 + std::fabs(s.real(0)), s.whole(-20, 10));
        const double angle = 6.283185307179586 * std::fabs(s.real(0));
        const double x2 = x1 + length * std::cos(angle), y2 = y1 + length * std::sin(angle);
        const double g = std::hypot(x2 - x1, y2 - y1);
        const double d1 = std::ldexp(1.0 + std::fabs(s.real(0)), s.whole(-20, 10));
        const int kind = s.whole(0, 2);
        const double target = kind == 0 ? d1 - g : kind == 1 ? d1 + g : g - d1;
        const double c[6] = {x1, y1, d1, x2, y2, ref::step(std::fabs(target), s.whole(-6, 6))};
        if (!(c[5] > 0)) continue;
        double v[4];
        triangles += exact_vertices(c, v);
        expect_near_exact(c, "generated", worst);
    }
    std::printf("%d triangles; the worst error beyond the last place: %.3g of d1\n", triangles, worst);
    EXPECT_GT(triangles, 1000);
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
        // The determinant, -2^-60 exactly, rounds to 0: still not parallel.
        {"nearly parallel", 0, 0, 1, 1, 0x1p-60, 1, 1, 2, 1, -0x1p60, -0x1p60},
        // Meeting beyond the doubles: the vertical line keeps its x.
        {"a vertical line and one nearly parallel to it", 0, 0, 0, 1, 1, 0, 1 - 0x1p-53, 1e300, 1, 0, INFINITY},
        {"parallel at the ends of the doubles", -1e308, 1e308, 1e308, -1e308, -1e308, 1.5e308, 1.5e308,
         -1e308, 0, 0, 0},
        {"far from the origin", 500000, 5000000, 500002, 5000002, 500000, 5000002, 500002, 5000000, 1, 500001,
         5000001},
    };
    // clang-format on
    for (const IsectCase& c : cases) {
        double x = -7, y = -7;
        EXPECT_EQ(geometry::isect(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, x, y), c.result) << c.name;
        EXPECT_NEAR(x, c.x, tolerance * std::max(1.0, std::fabs(c.x))) << c.name;
        if (std::isinf(c.y)) {
            EXPECT_EQ(y, c.y) << c.name;
        } else {
            EXPECT_NEAR(y, c.y, tolerance * std::max(1.0, std::fabs(c.y))) << c.name;
        }
    }
    double x = -7, y = -7;
    EXPECT_EQ(geometry::isect(0, 0, NAN, 1, 0, 1, 1, 0, x, y), 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

}  // namespace
