#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::written;

template <class T>
std::string shown(T value, const char* descriptor) {
    return written([&](std::FILE* f) { console::vpr("", &value, descriptor, f); });
}

struct Case {
    double value;
    const char* descriptor;
    const char* text;
};

// The values for which no exponent exists, and the smallest ones, whose
// power of ten would overflow.
TEST(Engineering, ZeroSubnormalAndNonFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // clang-format off
    const Case cases[] = {
        {0.0, "le", "0 E0"},
        {-0.0, "le", "-0 E0"},
        {0.0, "le\n", "0 E0\n"},
        {std::numeric_limits<double>::denorm_min(), "le", "4.940656458 E-324"},
        {-std::numeric_limits<double>::denorm_min(), "le", "-4.940656458 E-324"},
        {2.2250738585072014e-308, "le", "22.250738585 E-309"},
        {1e-310, "le", "100 E-312"},
        {std::numeric_limits<double>::max(), "le", "179.769313486 E306"},
        {inf, "le", "inf"},
        {-inf, "le", "-inf"},
        {nan, "le", "nan"},
        {inf, "lE", "INF"},
        {inf, "lf End", "inf End"},  // the 'E' of the tail asks for the form
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(shown(c.value, c.descriptor), c.text) << c.value;
    EXPECT_EQ(shown(std::numeric_limits<float>::denorm_min(), "e"), "1.4012985 E-45");
    EXPECT_EQ(shown(0.0f, "e"), "0 E0");
}

// The exponent is a multiple of 3 without '+'; the tail follows; only the
// mantissa can get a separator, and only when rounding carries it to 1000.
TEST(Engineering, ExponentMantissaAndTail) {
    // clang-format off
    const Case cases[] = {
        {1.0, "le", "1 E0"},
        {999.0, "le", "999 E0"},
        {1000.0, "le", "1 E3"},
        {12345.0, "le", "12.345 E3"},
        {-1.5e-7, "le", "-150 E-9"},
        {1e21, "le", "1 E21"},
        {999.99999999996, "le", "1,000 E0"},
        {999999999.9999999, "le", "1,000 E6"},
        {1500.0, "le mm", "1.5 E3 mm"},
        {1500.0, "%le mm", "1.5 E3 mm"},
        {1500.0, "%10.3le%%", "1.5 E3%"},
        {2.0, "lf\nEnd", "2 E0\nEnd"},   // any 'E' in the text, tail included
        {1234.5, "Size: %lE", "1.2345 E3"},  // what stands before the conversion is not shown
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(shown(c.value, c.descriptor), c.text) << c.descriptor;
    EXPECT_EQ(shown(0.000123f, "e"), "123.00001 E-6");  // the float as stored is 1.2300000526e-4
}

// Exact decimal expansion of a positive finite double, from its integer
// significand and binary exponent in base-10^9 arithmetic: the digits without
// leading or trailing zeros, and the power of ten of the first digit.
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal exact_decimal(double v) {
    int e = 0;
    const double fraction = std::frexp(v, &e);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;  // v = significand * 2^e
    constexpr std::uint32_t base = 1000000000;
    std::vector<std::uint32_t> limbs;
    for (; significand != 0; significand /= base)
        limbs.push_back(static_cast<std::uint32_t>(significand % base));
    auto multiply = [&](std::uint32_t k) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t x = std::uint64_t{limb} * k + carry;
            limb = static_cast<std::uint32_t>(x % base);
            carry = x / base;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    };
    const int point = e < 0 ? -e : 0;  // v = integer * 10^-point
    for (int i = 0; i < (e < 0 ? -e : e); ++i) multiply(e < 0 ? 5 : 2);
    std::string s = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string part = std::to_string(limbs[i]);
        s += std::string(9 - part.size(), '0') + part;
    }
    const int exponent = static_cast<int>(s.size()) - 1 - point;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    return {s, exponent};
}

// The first `keep` digits, rounded half to even as printf rounds; the
// result may have one digit more when rounding carries.
std::string round_digits(const std::string& digits, std::size_t keep) {
    std::string r = digits.substr(0, keep);
    r.resize(keep, '0');
    if (digits.size() <= keep) return r;
    const char next = digits[keep];
    const bool rest = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool odd = keep > 0 && (r[keep - 1] - '0') % 2 == 1;
    if (next < '5' || (next == '5' && !rest && !odd)) return r;
    std::size_t i = keep;
    while (i > 0 && r[i - 1] == '9') r[--i] = '0';
    if (i == 0) return "1" + r;
    ++r[i - 1];
    return r;
}

// "ddd.dddd" from rounded significant digits with `whole` before the point.
std::string place_point(const std::string& digits, std::size_t whole) {
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

// Checks the engineering text of v against the exact expansion of v: the
// exponent of the group, every digit of the mantissa, and that its decimals
// are the fewest that come within 1e-9 of the exact mantissa.
void expect_exact_engineering(double v) {
    const std::string text = shown(v, "le");
    const std::size_t blank = text.find(" E");
    ASSERT_NE(blank, std::string::npos) << text;
    std::string mantissa;
    for (char c : text.substr(v < 0 ? 1 : 0, blank - (v < 0 ? 1 : 0))) {
        if (c != ',') mantissa.push_back(c);
    }
    const int exponent = std::atoi(text.c_str() + blank + 2);

    const Decimal d = exact_decimal(std::fabs(v));
    const int group = static_cast<int>(std::floor(d.exponent / 3.0)) * 3;
    ASSERT_EQ(exponent, group) << text;
    const std::size_t whole = static_cast<std::size_t>(d.exponent - group) + 1;
    const std::size_t point = mantissa.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : mantissa.size() - point - 1;

    auto rounded = [&](std::size_t n) {
        const std::string r = round_digits(d.digits, whole + n);
        return place_point(r, whole + (r.size() > whole + n ? 1 : 0));
    };
    EXPECT_EQ(mantissa, rounded(decimals)) << "v = " << v;

    const double exact = std::strtod(place_point(d.digits, whole).c_str(), nullptr);
    auto close = [&](std::size_t n) {
        return std::fabs(exact - std::strtod(rounded(n).c_str(), nullptr)) < 1e-9;
    };
    EXPECT_TRUE(decimals == 10 || close(decimals)) << text;
    for (std::size_t n = 0; n < decimals; ++n) EXPECT_FALSE(close(n)) << text << " could have " << n;
}

TEST(Engineering, DigitsMatchExactExpansion) {
    std::mt19937_64 random(20261222);
    // Any finite double, by its bits: every binade, subnormals included.
    std::uniform_int_distribution<std::uint64_t> bits(1, 0x7FEFFFFFFFFFFFFFull);
    for (int i = 0; i < 300; ++i) {
        std::uint64_t b = bits(random);
        double v = 0.0;
        std::memcpy(&v, &b, sizeof v);
        if (i % 2 == 1) v = -v;
        expect_exact_engineering(v);
    }
    // Short decimals, whose mantissas end early or round at the last place.
    std::uniform_int_distribution<int> digits(1, 99999999);
    std::uniform_int_distribution<int> power(-40, 40);
    for (int i = 0; i < 300; ++i) expect_exact_engineering(digits(random) * std::pow(10.0, power(random)));
    for (double v : {0.000123, 999.99999999996, 999.9999999995, 0.0009765625, 1.0 / 3.0, 2.0 / 3.0e-5})
        expect_exact_engineering(v);
}

}  // namespace
