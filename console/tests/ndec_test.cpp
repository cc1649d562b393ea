#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::written;

std::int16_t ndec_of(double v, const char* descriptor) {
    std::int16_t n = -1;
    EXPECT_EQ(written([&](std::FILE* f) { n = console::ndec(&v, descriptor, f); }), "");
    return n;
}

std::int16_t ndec_of(float v, const char* descriptor) {
    std::int16_t n = -1;
    EXPECT_EQ(written([&](std::FILE* f) { n = console::ndec(&v, descriptor, f); }), "");
    return n;
}

struct Case {
    double value;
    const char* descriptor;
    int decimals;
};

// The fewest decimals whose text reads back within 1e-9, absolutely.
TEST(Ndec, FewestDecimalsWithinTolerance) {
    // clang-format off
    const Case cases[] = {
        {2.0, "lf", 0},
        {1.1, "lf", 1},
        {3.121, "lf", 3},
        {-1.121, "lf", 3},
        {1e-10, "lf", 0},        // shows as 0: the tolerance is absolute
        {1e-9, "lf", 9},         // the tolerance's own boundary: "0" misses by 1e-9, not less
        {2e-9, "lf", 9},
        {1.0 / 3.0, "lf", 9},    // nine decimals are always within 5e-10
        {1.23456789012e20, "le", 10},  // nine digits after the point miss by more
        {0.000123, "le", 2},
        {12345.678, "lg", 8},    // significant digits for g
        {1e300, "lf", 0},        // all 301 digits fit the probe
        {-std::numeric_limits<double>::max(), "lf", 0},
        {std::numeric_limits<double>::denorm_min(), "lf", 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ndec_of(c.value, c.descriptor), c.decimals) << c.value;
}

// The float nearest to 0.1 is 0.100000001490116...: compared as a float,
// "0.1" reads back to it exactly; compared as a double it would need 9.
TEST(Ndec, FloatIsComparedAsFloat) {
    EXPECT_EQ(ndec_of(0.1f, "f"), 1);
    EXPECT_EQ(ndec_of(3.121f, "f"), 3);
    EXPECT_EQ(ndec_of(static_cast<double>(0.1f), "lf"), 9);
}

TEST(Ndec, NonFiniteNeedsNoDecimals) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ndec_of(v, "lf"), 0) << v;
        EXPECT_EQ(ndec_of(v, "le"), 0) << v;
    }
    EXPECT_EQ(ndec_of(std::numeric_limits<float>::infinity(), "f"), 0);
}

// A descriptor without a real letter probes with 'f'; one that cf refuses
// passes on its message.
TEST(Ndec, DescriptorWithoutRealLetter) {
    EXPECT_EQ(ndec_of(2.5, "d"), 1);
    double v = 2.5;
    std::int16_t n = -1;
    EXPECT_EQ(written([&](std::FILE* f) { n = console::ndec(&v, "x", f); }), "cf ERROR\n");
    EXPECT_EQ(n, 1);
}

// The count as its definition has it: print with i decimals, read back,
// compare; ndec finds most of these without printing, and must agree.
int probed_decimals(double v, bool single) {
    for (int i = 0; i < 10; ++i) {
        char probe[400];
        std::snprintf(probe, sizeof probe, "%.*f", i, v);
        double back = std::strtod(probe, nullptr);
        if (single) back = static_cast<float>(back);
        if (std::fabs(v - back) < 1e-9) return i;
    }
    return 10;
}

TEST(Ndec, AgreesWithPrintingAndReadingBack) {
    std::mt19937_64 random(5);
    std::uniform_int_distribution<long long> digits(-99999999999LL, 99999999999LL);
    std::uniform_int_distribution<int> places(0, 14);
    std::uniform_int_distribution<int> nudge(-2, 2);
    for (int k = 0; k < 10000; ++k) {
        // Short decimals, and the halves where printf's rounding of the exact
        // value decides (2.5e-3 is a little more or less than its decimal).
        double v = static_cast<double>(digits(random)) / std::pow(10.0, places(random));
        if (k % 3 == 1) v = (std::floor(v) + 0.5) / std::pow(10.0, places(random) % 10);
        for (int n = nudge(random); n != 0; n += n > 0 ? -1 : 1)
            v = std::nextafter(v, n > 0 ? INFINITY : -INFINITY);
        EXPECT_EQ(ndec_of(v, "lf"), probed_decimals(v, false)) << v;
        const float f = static_cast<float>(v);
        EXPECT_EQ(ndec_of(f, "f"), probed_decimals(f, true)) << f;
    }
    for (double v : {0.125, 2.5, 0.0625, 1e15 + 0.5, 4503599627370495.5, 0.5e-9, 1.5e-9, 2.5e-10}) {
        EXPECT_EQ(ndec_of(v, "lf"), probed_decimals(v, false)) << v;
    }
}

}  // namespace
