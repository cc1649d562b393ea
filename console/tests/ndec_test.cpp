#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/stream.hpp"
#include "console/tests/streams.hpp"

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
    const Case cases[] = {
        {2.0, "lf", 0},
        {1.1, "lf", 1},
        {3.121, "lf", 3},
        {-1.121, "lf", 3},
        {1e-10, "lf", 0},        // shows as 0: the tolerance is absolute
        {2e-9, "lf", 9},
        {1.0 / 3.0, "lf", 9},    // nine decimals are always within 5e-10
        {1.23456789012e20, "le", 10},  // nine digits after the point miss by more
        {0.000123, "le", 2},
        {12345.678, "lg", 8},    // significant digits for g
        {1e300, "lf", 0},        // all 301 digits fit the probe
        {-std::numeric_limits<double>::max(), "lf", 0},
        {std::numeric_limits<double>::denorm_min(), "lf", 0},
    };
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

}  // namespace
