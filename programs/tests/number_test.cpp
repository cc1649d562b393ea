// Numbers read as the command line and files of sets read them: strtod's
// syntax in the "C" locale, whole, to the same double strtod gives.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "number.hpp"

namespace {

using frontend::read_number;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// strtod over the whole text, which is the reference: the dialogue reads
// with it. The tests run in the "C" locale.
bool strtod_whole(const std::string& text, double& v) {
    if (text.empty() || text[0] == ' ' || text[0] == '\t') return false;
    char* end = nullptr;
    v = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

TEST(ReadNumber, AgreesWithStrtodOnEveryForm) {
    // clang-format off
    const char* const texts[] = {
        // decimals, signs, points, exponents
        "0", "-0", "+0", "12", "+12", "-12", "1.5", ".5", "-.5", "+.5", "5.", "1e3", "1E3", "1e+3", "1e-3",
        "-1.25e-2", "007", "3.121", "-1.121", "0.1", "123456789012345678901234567890",
        // the halfway cases and their neighbours, which a hand-made reader misses
        "9007199254740993", "9007199254740993.0000000000000000001", "2.2250738585072011e-308",
        "2.2250738585072012e-308", "1.7976931348623157e308", "1.7976931348623158e308",
        "1.7976931348623159e308", "4.9406564584124654e-324", "2.4703282292062327e-324",
        "2.4703282292062328e-324",
        // the ends of the quick path for typed decimals (below 2^53 times an
        // exact power of ten) and just beyond them
        "9007199254740991", "9007199254740992", "9007199254740991e22", "1e22", "1e23", "1e-22", "1e-23",
        "123456789012345.6", "1.2345678901234567", "0.000000000000000000000001", "00000000000000000000001.5",
        "1.50000000000000000000", "4503599627370497.5", "0.1e1", "1E+0", "1e0000000000000000000001",
        // beyond the range: an infinity, zero or a subnormal, as strtod gives them
        "1e400", "-1e400", "1e-400", "-1e-400", "1e-320",
        // hexadecimal, with and without a point and an exponent
        "0x10", "0X10", "-0x1p3", "+0x1p3", "0x.8", "0x1.8p1", "0x1P-1074", "0x1p-1080", "0x1p1024",
        // infinities and NaN
        "inf", "-inf", "+INF", "infinity", "-Infinity", "nan", "-nan", "NAN", "nan(123)",
    };
    // clang-format on
    for (const char* text : texts) {
        double expected = 0.0, v = 0.0;
        ASSERT_TRUE(strtod_whole(text, expected)) << text;
        ASSERT_TRUE(read_number(text, v)) << text;
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(v)) << text;
        } else {
            EXPECT_TRUE(same_bits(v, expected)) << text << ": " << v << " against " << expected;
        }
    }
}

TEST(ReadNumber, RefusesWhatIsNotANumberInFull) {
    // clang-format off
    const char* const texts[] = {
        "", "+", "-", ".", "e3", "1e", "1e+", "12mm", "o.5", "1,5", "1.5.", " 5", "5 ", "\t5", "5\n",
        "--5", "+-5", "-+5", "++5", "0x", "-0x", "0x+1", "0x-1", "0xinf", "0xnan", "0x1p", "0xg", "in",
        "infin", "nanx", "nan(", "1e5x", "0b101", "1_000", "\xef\xbc\x91",
    };
    // clang-format on
    for (const char* text : texts) {
        double v = 42.0;
        EXPECT_FALSE(read_number(text, v)) << "'" << text << "'";
        EXPECT_EQ(v, 42.0) << text << ": the value was written";
    }
}

// The text as a range, not zero-terminated: what follows the range is not
// read.
TEST(ReadNumber, ReadsOnlyItsRange) {
    const char text[] = "12345";
    double v = 0.0;
    ASSERT_TRUE(read_number(text, text + 2, v));
    EXPECT_EQ(v, 12.0);
    EXPECT_FALSE(read_number(text, text, v));
}

// Random doubles written in full and in their shortest form, and random
// decimals of the kinds people type: the same double as strtod.
TEST(ReadNumber, RandomTextsAgreeWithStrtod) {
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 20000; ++i) {
        double d = 0.0;
        const std::uint64_t bits = random();
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        char texts[3][64];
        std::snprintf(texts[0], sizeof texts[0], "%.17g", d);
        *std::to_chars(texts[1], texts[1] + 63, d).ptr = '\0';
        std::snprintf(
            texts[2], sizeof texts[2], "%.*f", static_cast<int>(random() % 9),
            static_cast<double>(static_cast<std::int64_t>(random() % 2000000000) - 1000000000) / 1000.0);
        for (const char* text : texts) {
            double expected = 0.0, v = 0.0;
            ASSERT_TRUE(strtod_whole(text, expected)) << text;
            ASSERT_TRUE(read_number(text, v)) << text;
            EXPECT_TRUE(same_bits(v, expected)) << text;
        }
    }
}

}  // namespace
