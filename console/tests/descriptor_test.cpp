#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::written;

// A value large enough for any code to read from.
struct Value {
    alignas(8) unsigned char bytes[40];
};

template <class T>
Value value_of(T v) {
    Value value{};
    std::memcpy(value.bytes, &v, sizeof v);
    return value;
}

std::string shown(const Value& value, const char* descriptor) {
    return written([&](std::FILE* f) { console::vpr("x", value.bytes, descriptor, f); });
}

// A descriptor that is used as a printf format is checked first: one
// conversion besides "%%", of the kind its code shows, nothing printf would
// read another argument for or write through.
TEST(Descriptor, UnsafeOrMismatchedFormatsAreRefused) {
    const Value v = value_of(std::int32_t{7});
    // clang-format off
    for (const char* descriptor : {
             "%d%n",       // writes through an argument
             "%*d",        // reads a width argument
             "%.*d",       // reads a precision argument
             "%1$d",       // argument by number
             "%s%s",       // two conversions
             "%d %d",
             "%lf%%%d",
             "%c%c",
             "%Lf",        // long double
             "%hlf",
             "%lld %",     // a lone '%' at the end
             "%d%",
             "%ls",        // wide text
             "%lc",
             "%hf",
             "%5.2c",      // precision with c: undefined
             "%#d",        // '#' with d: undefined
             "%05s",       // '0' with s: undefined
             "%'d",        // grouping flag of one libc only
             "%100d",      // three-digit width
             "%.100lf",
             "%zd",
         }) {
        // clang-format on
        EXPECT_EQ(shown(v, descriptor), "vpr ERROR\n") << descriptor;
    }
}

// The conversion character must be one its code shows: a 'c' in literal
// text makes the code 0, and a real conversion cannot show a character.
TEST(Descriptor, ConversionMustMatchCode) {
    const Value real = value_of(2.0);
    EXPECT_EQ(shown(real, "%lf cm"), "vpr ERROR\n");
    EXPECT_EQ(shown(real, "lf cm"), "vpr ERROR\n");
    EXPECT_EQ(shown(value_of(std::int16_t{5}), "%d f"), "vpr ERROR\n");
    EXPECT_EQ(shown(value_of('a'), "%d c"), "vpr ERROR\n");
}

// cf's message comes first for a descriptor it cannot classify; nothing
// else follows, not even the label.
TEST(Descriptor, UnclassifiableGivesBothMessages) {
    EXPECT_EQ(shown(value_of(1.0), "x"), "cf ERROR\nvpr ERROR\n");
    EXPECT_EQ(shown(value_of(1.0), "%lx"), "cf ERROR\nvpr ERROR\n");
}

TEST(Descriptor, LongDescriptorsAreRefused) {
    const Value v = value_of(2.0);
    const std::string at_limit = std::string(59, ' ') + "%lf";  // 62 characters
    EXPECT_EQ(shown(v, (at_limit + "|").c_str()), "x = " + std::string(59, ' ') + "2.000000|");
    EXPECT_EQ(shown(v, (at_limit + "||").c_str()), "vpr ERROR\n");
    EXPECT_EQ(shown(v, (std::string(200, ' ') + "lf").c_str()), "vpr ERROR\n");
}

struct Case {
    Value value;
    const char* descriptor;
    const char* text;
};

// Checked formats work as printf would for the value's own type; "%%" is a
// '%'; a literal '.' is a reference point too.
TEST(Descriptor, CheckedFormatsWork) {
    // clang-format off
    const Case cases[] = {
        {value_of(2.0), "%8.3lf", "x =    2.000"},
        {value_of(std::int32_t{-45000}), "%10ld", "x =     -45,000"},
        {value_of(std::int32_t{-45000}), "%-10ld|", "x = -45,000    |"},
        {value_of(std::int16_t{42}), "%+d%%", "x = +42%"},
        {value_of(std::int16_t{-1}), "%x d", "x = ffff d"},   // 16 bits in hex, not 32
        {value_of(std::int32_t{-1}), "%lx d", "x = ffffffff d"},
        {value_of(std::uint16_t{8}), "%#o u", "x = 010 u"},
        {value_of(std::int16_t{7}), "%05d", "x = 00,007"},  // zeros are digits too
        {value_of('A'), "[%c]", "x = [A]"},
        {value_of('A'), "%-3c|", "x = A  |"},
        {value_of(1.5f), "%.2f", "x = 1.50"},
        {value_of(1234567.0), "%.1lf", "x = 1,234,567.0"},
        {value_of(1234567.0), "%lG", "x = 1.234567 E6"},  // the form starts from the value
        {value_of(3.0), "%lf.", "x = 3.000,000."},  // the last '.' is the literal one
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(shown(c.value, c.descriptor), c.text) << c.descriptor;
    char text[40] = "abc";
    EXPECT_EQ(written([&](std::FILE* f) { console::vpr("", text, "<%s>", f); }), "<abc>");
}

}  // namespace
