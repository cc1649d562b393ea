// The drawing's own elementary functions against the C library's: within a
// few units in the last place, with the special values the C library gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "elementary.hpp"

namespace {

namespace d = drawing::detail;

// The distance in units in the last place between two finite doubles of
// the same sign.
std::int64_t ulps(double a, double b) {
    std::int64_t i = 0, j = 0;
    std::memcpy(&i, &a, sizeof a);
    std::memcpy(&j, &b, sizeof b);
    return i > j ? i - j : j - i;
}

// Doubles across the range, both signs and zero.
std::vector<double> samples() {
    std::vector<double> v = {0.0, -0.0};
    for (int e = -1070; e <= 1020; e += 37) {
        for (double m : {1.0, 1.2345678901234567, 1.5, 1.9999999999999998}) {
            v.push_back(std::ldexp(m, e));
            v.push_back(-std::ldexp(m, e));
        }
    }
    for (double x : {1.0, 0.41421356237309503, 0.4142135623730951, 3.0, 1e-3, 7.25}) v.push_back(x);
    return v;
}

TEST(Elementary, Atan2WithinTwoUnitsOfTheCLibrary) {
    for (double y : samples()) {
        for (double x : samples()) {
            const double want = std::atan2(y, x), got = d::atan2(y, x);
            if (want == 0) {
                EXPECT_EQ(std::signbit(got), std::signbit(want)) << y << " " << x;
                EXPECT_LT(std::fabs(got), 1e-300) << y << " " << x;
                continue;
            }
            EXPECT_LE(ulps(got, want), 2)
                << "d::atan2(" << y << ", " << x << ") = " << got << ", not " << want;
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(d::atan2(inf, inf), d::pi / 4);
    EXPECT_EQ(d::atan2(-1.0, -inf), -d::pi);
    EXPECT_TRUE(std::isnan(d::atan2(NAN, 1.0)));
}

TEST(Elementary, HypotWithinOneUnitOfTheCLibrary) {
    for (double y : samples()) {
        for (double x : samples()) {
            const double want = std::hypot(x, y), got = d::hypot(x, y);
            EXPECT_LE(ulps(got, want), 1)
                << "d::hypot(" << x << ", " << y << ") = " << got << ", not " << want;
        }
    }
    EXPECT_EQ(d::hypot(3e300, 4e300), 5e300);
    EXPECT_EQ(d::hypot(-INFINITY, NAN), INFINITY);
}

}  // namespace
