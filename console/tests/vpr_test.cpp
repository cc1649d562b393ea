#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console/stream.hpp"
#include "numtext/numtext.hpp"
#include "streams.hpp"

namespace {

using console::testing::written;

template <class T>
std::string shown(T value, const char* descriptor, const char* label = "") {
    return written([&](std::FILE* f) { console::vpr(label, &value, descriptor, f); });
}

struct RealCase {
    double value;
    const char* descriptor;
    const char* label;
    const char* text;
};

// The display of 64-bit reals: fewest decimals, separators, engineering form.
TEST(Vpr, WorkedExamples) {
    // clang-format off
    const RealCase cases[] = {
        {2.0, "lf", "", "2"},
        {1.1, "lf", "", "1.1"},
        {1234567.891, "lf", "x", "x = 1,234,567.891"},
        {12345.678, "lg", "", "12,345.678"},
        {0.000123, "le", "", "123 E-6"},
        {-0.000123, "le", "", "-123 E-6"},
        {0.05, "le", "", "50 E-3"},
        {1500.0, "le", "", "1.5 E3"},
        {2500000.0, "le\n", "", "2.5 E6\n"},
        {1.23456789012e20, "le", "", "123.456789012 E18"},
        {3.121, "lf", "point 1 - x", "point 1 - x = 3.121"},
        {-1.121, "lf", "", "-1.121"},
        {2.0, "8.3lf", "", "2"},  // width and precision before the letter are not used
        {2.0, "%8.3lf", "", "   2.000"},
        {1234.5, "%10.2lf", "", "   1,234.50"},
    };
    // clang-format on
    for (const RealCase& c : cases) EXPECT_EQ(shown(c.value, c.descriptor, c.label), c.text) << c.descriptor;
}

// A line end follows the value when the descriptor holds one that the text
// does not: "\nlf" loses its line end from the built format.
TEST(Vpr, LineEndFromDescriptor) {
    EXPECT_EQ(shown(2.0, "\nlf"), "2\n");
    EXPECT_EQ(shown(2.0, "lf\n"), "2\n");
    EXPECT_EQ(shown(2.0, "%lf\n"), "2.000000\n");
    EXPECT_EQ(shown(2500000.0, "le\n"), "2.5 E6\n");
    EXPECT_EQ(shown(std::int16_t{5}, "d\n"), "5\n");
    EXPECT_EQ(shown(2.0, "lf"), "2");
}

struct IntCase {
    std::int32_t value;
    const char* text;
};

// ',' every three digits left of the reference point, only after a digit.
TEST(Vpr, ThousandsSeparators) {
    // clang-format off
    const IntCase longs[] = {
        {999, "999"},         {1234, "1,234"},     {-1234, "-1,234"},
        {-45000, "-45,000"},  {100000, "100,000"}, {-123456, "-123,456"},
        {2147483647, "2,147,483,647"},
    };
    // clang-format on
    for (const IntCase& c : longs) EXPECT_EQ(shown(c.value, "ld"), c.text) << c.value;
    EXPECT_EQ(shown(-123.5, "lf"), "-123.5");
    EXPECT_EQ(shown(std::int32_t{1234567}, "10ld"), "   1,234,567");
    EXPECT_EQ(shown(std::int16_t{-32768}, "d"), "-32,768");
    EXPECT_EQ(shown(std::uint16_t{65535}, "u"), "65,535");
    EXPECT_EQ(shown(std::uint32_t{4294967295u}, "lu"), "4,294,967,295");
    EXPECT_EQ(shown(1e6f, "f"), "1,000,000");
}

// Characters, texts and the short codes get no separators.
TEST(Vpr, NoSeparatorsForShortCodesCharactersAndTexts) {
    EXPECT_EQ(shown(std::int16_t{12345}, "hd"), "12345");
    EXPECT_EQ(shown(std::uint16_t{54321}, "hu"), "54321");
    EXPECT_EQ(shown('7', "c"), "7");
    char text[40] = "12345678";
    EXPECT_EQ(written([&](std::FILE* f) { console::vpr("name", text, "s", f); }), "name = 12345678");
}

// The character 0 shows as nothing, as an empty text does, in every form of
// descriptor: no NUL byte reaches the output, and a width still pads.
TEST(Vpr, CharacterZeroShowsAsNothing) {
    struct Case {
        char value;
        const char* descriptor;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {'\0', "c", "ch = "},       {'\0', "%c", "ch = "},     {'\0', "[%c]", "ch = []"},
        {'\0', "%3c|", "ch =    |"}, {'\0', "%-3c|", "ch =    |"},
        {'A', "c", "ch = A"},        {'A', "[%c]", "ch = [A]"}, {'A', "%3c|", "ch =   A|"},
        {'\xe9', "c", "ch = \xe9"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.value, c.descriptor, "ch"), c.text) << c.descriptor << " " << int{c.value};
    }
    char empty[40] = "";
    EXPECT_EQ(written([&](std::FILE* f) { console::vpr("ch", empty, "[%s]", f); }), "ch = []");
}

// Each code reads the width its type has; 16-bit codes are not confused with
// 32-bit ones even when the bytes after the value are not zero.
TEST(Vpr, ReadsTheWidthOfEachCode) {
    const unsigned char bytes[8] = {0xFF, 0xFF, 0x7F, 0x01, 0, 0, 0, 0};
    auto show = [&](const char* d) { return written([&](std::FILE* f) { console::vpr("", bytes, d, f); }); };
    EXPECT_EQ(show("hd"), "-1");
    EXPECT_EQ(show("hu"), "65535");
    EXPECT_EQ(show("d"), "-1");
    EXPECT_EQ(show("u"), "65,535");
    EXPECT_EQ(show("ld"), "25,165,823");
    EXPECT_EQ(show("c"), "\xFF");
}

// A text variable shows at most its 39 characters, even without a zero byte.
TEST(Vpr, TextIsBoundedToItsVariable) {
    char text[40];
    std::memset(text, 'a', sizeof text);
    EXPECT_EQ(written([&](std::FILE* f) { console::vpr("", text, "s", f); }), std::string(39, 'a'));
    EXPECT_EQ(written([&](std::FILE* f) { console::vpr("", text, "%5.3s|", f); }), "  aaa|");
}

// Every value is shown whole, however long: 1e300 has 301 digits.
TEST(Vpr, LongValuesAreShownWhole) {
    const std::string text = shown(1e300, "lf");
    std::string digits;
    for (char c : text) {
        if (c != ',') digits.push_back(c);
    }
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.0f", 1e300);
    EXPECT_EQ(digits, expected);
    ASSERT_EQ(digits.size(), 301u);
    EXPECT_EQ(text.size(), 301u + 100u);
    for (std::size_t i = 1; i < text.size(); i += 4) EXPECT_EQ(text[i], ',') << i;

    const double max = std::numeric_limits<double>::max();
    EXPECT_EQ(shown(max, "lf").size(), 309u + 102u);
    EXPECT_EQ(shown(-max, "%99.99lf").size(), 1u + 309u + 102u + 1u + 99u);
    EXPECT_EQ(shown(std::numeric_limits<float>::max(), "f").size(), 39u + 12u);
}

// "%.<n>lf" (or "%.<n>f"), n being the decimals ndec gives the value.
template <class T>
std::string printf_format(T v, const char* descriptor) {
    std::int16_t decimals = 0;
    written([&](std::FILE* f) { decimals = console::ndec(&v, descriptor, f); });
    return "%." + std::to_string(decimals) + descriptor;
}

// The fixed-point text of "lf" is built without printf for values of
// moderate size; it must be what printf writes with the same decimals,
// which a descriptor with '%' gets.
TEST(Vpr, FixedTextIsPrintfs) {
    std::mt19937_64 random(6);
    std::uniform_int_distribution<long long> digits(-999999999999LL, 999999999999LL);
    std::uniform_int_distribution<int> places(0, 12);
    for (int k = 0; k < 5000; ++k) {
        double v = static_cast<double>(digits(random)) / std::pow(10.0, places(random));
        if (k % 4 == 1) v = (std::floor(v) + 0.5) / std::pow(10.0, places(random) % 10);
        if (k % 4 == 2) v = std::nextafter(v, 0.0);
        EXPECT_EQ(shown(v, "lf"), shown(v, printf_format(v, "lf").c_str())) << v;
        const float f = static_cast<float>(v);
        EXPECT_EQ(shown(f, "f"), shown(f, printf_format(f, "f").c_str())) << f;
    }
}

// A value as the prompts show it is numtext's shown text, which the
// drawing's labels use: the same for every kind of value, the largest ones
// (printf's digits) and the smallest (no decimals left) included.
TEST(Vpr, ShownAsNumtextShowsIt) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> exponent(-330, 330);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int k = 0; k < 3000; ++k) {
        const double v = mantissa(random) * std::pow(10.0, exponent(random) / 10);
        char text[numtext::number_room];
        EXPECT_EQ(shown(v, "lf"), numtext::shown(v, text, sizeof text)) << v;
    }
    for (const double v : {0.0, -0.0, 1e-10, 5e-10, 0.1, 2.5, 1234567.891, 1e300, -1.7976931348623157e308,
                           std::numeric_limits<double>::infinity(), std::nan("")}) {
        char text[numtext::number_room];
        EXPECT_EQ(shown(v, "lf"), numtext::shown(v, text, sizeof text)) << v;
    }
}

}  // namespace
