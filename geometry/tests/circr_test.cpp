// The circumradius from three sides, against the exact radius of the same
// stored lengths by Heron's formula in its plain, unsorted form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "circle_reference.hpp"
#include "geometry/geometry.hpp"

namespace {

// circr in every order of the sides: the reference's radius, to the bit, or
// no triangle where it has none.
void expect_radius(double a, double b, double c) {
    const double want = geometry::testing::expected_radius(a, b, c);
    std::array<double, 3> sides{a, b, c};
    std::sort(sides.begin(), sides.end());
    do {
        double r = -1;
        const int found = geometry::circr(sides[0], sides[1], sides[2], r);
        char where[160];
        std::snprintf(where, sizeof where, "%a, %a, %a", sides[0], sides[1], sides[2]);
        EXPECT_EQ(found, want > 0 ? 1 : 0) << where;
        EXPECT_EQ(r, want) << where << std::hexfloat << ": got " << r << ", want " << want;
    } while (std::next_permutation(sides.begin(), sides.end()));
}

// Radii known in closed form; where the closed form is itself a single
// correctly rounded operation (2.5, 1e200/2), the result must be it.
TEST(Circr, KnownRadii) {
    struct Case {
        double a, b, c, r;
    };
    const double max = std::numeric_limits<double>::max();
    // clang-format off
    const Case cases[] = {
        {3, 4, 5, 2.5},
        {1, 1, 1, 0.57735026918962573},
        {5, 5, 3, 2.620712091804796},
        {2, 2, 3.9, 4.500351603704094},
        {2, 1.1, 1.1, 1.3202182359277534},
        {3000, 4000, 5000, 2500},
        {3e200, 4e200, 5e200, 2.5e200},
        {1e300, 1e300, 1e-300, 5e299},  // a needle across 600 orders of magnitude
        {max, max, 1, max / 2},
        {1, 1, 1e-17, 0.5},  // the short side below the others' last unit
    };
    // clang-format on
    for (const Case& c : cases) {
        double r = -1;
        ASSERT_EQ(geometry::circr(c.a, c.b, c.c, r), 1) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(r, c.r) << c.a << " " << c.b << " " << c.c;
        expect_radius(c.a, c.b, c.c);
    }
}

TEST(Circr, NoTriangleNoRadius) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tiny = std::numeric_limits<double>::denorm_min();
    // clang-format off
    const std::array<double, 3> cases[] = {
        {1, 2, 3},  {0, 3, 4},     {0, 0, 0},    {-5, -5, -5}, {-10, -2, -3}, {3, 4, -5},
        {inf, 1, 1}, {inf, inf, inf}, {nan, 1, 1}, {1, 1, nan}, {-inf, 1, 1},
        {99999.99999, 99999.99999, 200000},   // the sum of the two shorter falls short
        {1e308, 5e307, 5.0000000001e307},     // a radius beyond the doubles
        {1, 1 + 0x1p-52, 0x1p-52},            // c = a - b exactly: flat
        {tiny, tiny, 2 * tiny},
    };
    // clang-format on
    for (const auto& s : cases) {
        double r = -1;
        EXPECT_EQ(geometry::circr(s[0], s[1], s[2], r), 0) << s[0] << " " << s[1] << " " << s[2];
        EXPECT_EQ(r, 0.0);
        if (!std::isnan(s[0] + s[1] + s[2])) expect_radius(s[0], s[1], s[2]);
    }
}

// Exact ties between two doubles go to the even one. An isosceles triangle
// of legs a = mn(m² + n²) and base 2mn(m² - n²) has the radius
// (m² + n²)²/4; with m² + n² odd and its square of 54 bits, that radius
// lies exactly halfway between two doubles.
TEST(Circr, TiesGoToEven) {
    expect_radius(2673431957242535, 3208118348691042, 2673431957242535);
    double r = 0;
    geometry::circr(2673431957242535, 3208118348691042, 2673431957242535, r);
    EXPECT_EQ(r, 1670894973276584.5);  // 13367159786212675/8, between ...584.25 and ...584.5
    int ties = 0;
    for (long long m = 9500; m < 9520 && ties < 40; ++m) {
        for (long long n = 2159; n < 2400 && ties < 40; n += 2) {
            const long long s = m * m + n * n;
            if (s % 2 == 0) continue;
            const double a = static_cast<double>(m * n * s),
                         b = static_cast<double>(2 * m * n * (m * m - n * n));
            if (a != static_cast<double>(m * n * s)) continue;  // not a double
            expect_radius(a, b, a);
            ++ties;
        }
    }
    EXPECT_GT(ties, 10);
}

// Thin and needle-like triangles, several from a published table of hard
// cases for Heron's formula, and sides from 1e-300 to 1e300.
TEST(Circr, HardTriangles) {
    // clang-format off
    const std::array<double, 3> hard[] = {
        {100000, 99999.99979, 0.00029},  // needle: radius 72499.999289
        {10000, 5000.000001, 15000},     // flat: 306186166.068899
        {100, 100, 199.9999},            // flat arc: 50000.006249
        {100000, 100000, 1.00005},       {99999.99996, 99999.99994, 0.00003},
        {99999.99996, 0.00003, 99999.99994}, {5.00000000001, 100000, 99999.99999},
        {10, 10, 10},                    {1.00000000000001, 1, 2},
        {1e-5, 1e-5, 1.99999e-5},        {1, 1, 1e-17},
        {1e300, 1e300, 1e-300},          {0x1p-1074, 0x1p-1074, 0x1p-1074},
        {1e-300, 1e-300, 1.5e-300},      {1.7e308, 1.7e308, 1.7e308},
    };
    // clang-format on
    for (const auto& s : hard) expect_radius(s[0], s[1], s[2]);
    for (int e = -300; e <= 300; e += 25) {
        const double k = std::pow(10.0, e);
        expect_radius(3 * k, 4 * k, 5 * k);
        expect_radius(2 * k, 1.1 * k, 1.1 * k);
    }
}

TEST(Circr, GeneratedThinAndNeedleTriangles) {
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 400; ++i) {
        const double scale = std::pow(10.0, -3 + 9 * unit(random));
        const double a = scale * (1 + unit(random));
        const double gap = std::pow(10.0, -18 + 17 * unit(random));
        double b, c;
        if (i % 2 == 0) {  // flat: the two shorter sides add up nearly to the longest
            b = a * (0.05 + 0.9 * unit(random));
            c = (a - b) * (1 + gap);
        } else {  // needle: two long sides nearly equal, a short third
            c = a * gap * (1 + unit(random));
            b = a - c * unit(random);
        }
        expect_radius(a, b, c);
    }
}

}  // namespace
