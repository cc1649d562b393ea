// The circumradius from three sides, checked against the exact radius of the
// same stored lengths by Heron's formula in its plain, unsorted form,
// evaluated in 113 bits, where its sums and differences of doubles are exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "geometry/geometry.hpp"
#include "geometry/tests/printed.hpp"

namespace {

using geometry::testing::quad;
using geometry::testing::quad_sqrt;
using geometry::testing::Tally;

quad exact_radius(double a, double b, double c) {
    const quad A = a, B = b, C = c;
    const quad p = (A + B + C) * (-A + B + C) * (A - B + C) * (A + B - C);
    return A * B * C / quad_sqrt(p);
}

// circr's radius, printed with six decimals as circlen prints it, must be
// the exact radius's; so must twice it, the diameter.
void expect_radius(double a, double b, double c, Tally& tally) {
    char where[128];
    std::snprintf(where, sizeof where, "%.17g, %.17g, %.17g", a, b, c);
    double r = -1;
    ASSERT_EQ(geometry::circr(a, b, c, r), 1) << where;
    const quad exact = exact_radius(a, b, c);
    geometry::testing::expect_printed(r, exact, 6, std::string("radius of ") + where, tally);
    geometry::testing::expect_printed(2 * r, 2 * exact, 6, std::string("diameter of ") + where, tally);
}

TEST(Circr, KnownRadii) {
    struct Case {
        double a, b, c, r;
    };
    const Case cases[] = {
        {3, 4, 5, 2.5},
        {1, 1, 1, 1 / std::sqrt(3.0)},
        {5, 5, 3, 25 / std::sqrt(91.0)},
        {2, 2, 3.9, 4 / std::sqrt(0.79)},
        {3e200, 4e200, 5e200, 2.5e200},
        {3e-200, 4e-200, 5e-200, 2.5e-200},
        {1e300, 1e300, 1e-300, 5e299},  // a needle across 600 orders of magnitude
        {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 1,
         std::numeric_limits<double>::max() / 2},
    };
    for (const Case& c : cases) {
        double r = -1;
        ASSERT_EQ(geometry::circr(c.a, c.b, c.c, r), 1) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(r, c.r, 1e-12 * c.r) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Circr, SameRadiusInAnyOrder) {
    std::array<double, 3> sides{100000, 99999.99979, 0.00029};
    std::sort(sides.begin(), sides.end());
    double first = 0;
    geometry::circr(sides[0], sides[1], sides[2], first);
    do {
        double r = 0;
        EXPECT_EQ(geometry::circr(sides[0], sides[1], sides[2], r), 1);
        EXPECT_EQ(r, first);
    } while (std::next_permutation(sides.begin(), sides.end()));
}

TEST(Circr, NoTriangleNoRadius) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::array<double, 3> cases[] = {
        {1, 2, 3},  {0, 3, 4},     {0, 0, 0},    {-5, -5, -5}, {-10, -2, -3}, {3, 4, -5},
        {inf, 1, 1}, {inf, inf, inf}, {nan, 1, 1}, {1, 1, nan}, {-inf, 1, 1},
        {99999.99999, 99999.99999, 200000},   // the sum of the two shorter falls short
        {1e308, 5e307, 5.0000000001e307},     // a radius beyond the doubles
    };
    for (const auto& s : cases) {
        double r = -1;
        EXPECT_EQ(geometry::circr(s[0], s[1], s[2], r), 0) << s[0] << " " << s[1] << " " << s[2];
        EXPECT_EQ(r, 0.0);
    }
}

// Thin and needle-like triangles, several from a published table of hard
// cases for Heron's formula.
TEST(Circr, HardTrianglesPrintExactDigits) {
    const std::array<double, 3> hard[] = {
        {100000, 99999.99979, 0.00029},  // needle: radius 72499.999289
        {10000, 5000.000001, 15000},     // flat: 306186166.068899
        {100, 100, 199.9999},            // flat arc: 50000.006249
        {100000, 100000, 1.00005},       {99999.99996, 99999.99994, 0.00003},
        {99999.99996, 0.00003, 99999.99994}, {5.00000000001, 100000, 99999.99999},
        {10, 10, 10},                    {2, 1.1, 1.1},
        {1.00000000000001, 1, 2},        {1e-5, 1e-5, 1.99999e-5},
        {1, 1, 1e-17},                   // the short side below the others' last unit
    };
    Tally tally;
    for (const auto& s : hard) expect_radius(s[0], s[1], s[2], tally);
    geometry::testing::report("hard triangles", tally);
}

TEST(Circr, GeneratedThinAndNeedleTriangles) {
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Tally tally;
    for (int i = 0; i < 5000; ++i) {
        const double scale = std::pow(10.0, -3 + 9 * unit(random));
        const double a = scale * (1 + unit(random));
        const double gap = std::pow(10.0, -14 + 13 * unit(random));
        double b, c;
        if (i % 2 == 0) {  // flat: the two shorter sides add up nearly to the longest
            b = a * (0.05 + 0.9 * unit(random));
            c = (a - b) * (1 + gap);
        } else {  // needle: two long sides nearly equal, a short third
            c = a * gap * (1 + unit(random));
            b = a - c * unit(random);
        }
        if (!(b + c > a) || !(c > 0)) continue;
        expect_radius(a, b, c, tally);
    }
    geometry::testing::report("thin and needle", tally);
}

}  // namespace
