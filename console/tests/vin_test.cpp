#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::dialogue;

// One vin call on typed input; the prompt it wrote and what it stored.
template <class T>
struct Asked {
    std::string prompt;
    T value;
};

template <class T>
Asked<T> ask(const std::string& input, const char* descriptor, double fallback, T before = T{},
             const char* label = "n", const char* unit = "") {
    Asked<T> a{"", before};
    a.prompt = dialogue(input, [&](std::FILE* in, std::FILE* out) {
        console::vin(label, &a.value, descriptor, fallback, unit, in, out);
    });
    return a;
}

struct RealCase {
    const char* line;
    double stored;
};

// "length 1-2", "lf", default 2: the number from the start of the line, else
// the default; text after the number is ignored.
TEST(Vin, RealFromStartOfLineOrDefault) {
    // clang-format off
    const RealCase cases[] = {
        {"3.5\n", 3.5},   {"\n", 2.0},       {"12abc\n", 12.0}, {"abc\n", 2.0},
        {"1,234\n", 1.0}, {"  -7.25 \n", -7.25}, {"   \n", 2.0},  {"2,5\n", 2.0},
        {"1e3\n", 1000.0}, {"0x1p3\n", 8.0},  {".5\n", 0.5},    {"+4\n", 4.0},
        {"-\n", 2.0},     {"e5\n", 2.0},     {"1e999\n", std::numeric_limits<double>::infinity()},
        {"-1e999\n", -std::numeric_limits<double>::infinity()}, {"1e-999\n", 0.0},
    };
    // clang-format on
    for (const RealCase& c : cases) {
        const auto a = ask<double>(c.line, "lf", 2.0, -99.0, "length 1-2");
        EXPECT_EQ(a.prompt, "length 1-2 [2] ? ") << c.line;
        EXPECT_EQ(a.value, c.stored) << c.line;
    }
    EXPECT_TRUE(std::isnan(ask<double>("nan\n", "lf", 2.0).value));
}

// The prompt shows the default that is passed, as vpr shows it, and the
// unit after a blank.
TEST(Vin, PromptShowsDefaultAndUnit) {
    EXPECT_EQ(ask<double>("\n", "lf", 1.1, 0.0, "width", "mm").prompt, "width [1.1 mm] ? ");
    EXPECT_EQ(ask<double>("\n", "lf", 1234567.5, 0.0, "far").prompt, "far [1,234,567.5] ? ");
    EXPECT_EQ(ask<double>("\n", "le", 0.000123, 0.0, "small").prompt, "small [123 E-6] ? ");
    EXPECT_EQ(ask<double>("\n", "lf", -1.121, 7.0, "point 3 - x").prompt, "point 3 - x [-1.121] ? ");
    // The variable's own value is never shown, whatever it holds.
    EXPECT_EQ(ask<double>("\n", "lf", 2.0, 5.0, "length 1-2").prompt, "length 1-2 [2] ? ");
}

// Integer codes show and store the default truncated toward zero, clamped
// to the type's range, NaN as 0.
TEST(Vin, IntegerDefaultTruncatedAndClamped) {
    struct Case {
        double fallback;
        const char* shown;
        std::int16_t stored;
    };
    // clang-format off
    const Case cases[] = {
        {2.7, "2", 2},          {-2.7, "-2", -2},        {0.0, "0", 0},
        {70000.0, "32,767", 32767}, {-1e300, "-32,768", -32768},
        {std::numeric_limits<double>::quiet_NaN(), "0", 0},
        {std::numeric_limits<double>::infinity(), "32,767", 32767},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto a = ask<std::int16_t>("\n", "d", c.fallback, 99, "count");
        EXPECT_EQ(a.prompt, std::string("count [") + c.shown + "] ? ") << c.fallback;
        EXPECT_EQ(a.value, c.stored) << c.fallback;
    }
    EXPECT_EQ(ask<std::uint16_t>("\n", "u", -5.0).value, 0u);
    EXPECT_EQ(ask<std::uint32_t>("\n", "lu", 1e10).value, 4294967295u);
    EXPECT_EQ(ask<std::int32_t>("\n", "ld", -3e9).value, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ask<char>("\n", "c", 300.0).value, std::numeric_limits<char>::max());
}

// A typed integer that does not fit its variable does not convert. Each row
// names the variable's type itself, and the variable starts from a value no
// row expects, so a descriptor misclassified or refused cannot pass.
TEST(Vin, IntegerOutOfRangeTakesDefault) {
    enum class Type { i16, u16, i32, u32 };
    struct Case {
        Type type;
        const char* descriptor;
        const char* line;
        long long stored;
    };
    using enum Type;
    // clang-format off
    const Case cases[] = {
        {i16, "d", "32767\n", 32767},    {i16, "d", "-32768\n", -32768},  {i16, "d", "32768\n", 5},
        {i16, "d", "70000\n", 5},        {i16, "d", "-40000\n", 5},       {i16, "hd", "-32769\n", 5},
        {u16, "u", "65535\n", 65535},    {u16, "u", "65536\n", 5},        {u16, "u", "-1\n", 5},
        {u16, "hu", "-0\n", 0},          {u16, "u", "  +12x\n", 12},
        // strtoull takes this as its negation modulo 2^64, which is 1: only
        // the minus sign itself keeps the default.
        {u16, "u", "-18446744073709551615\n", 5}, {u32, "lu", "-18446744073709551615\n", 5},
        {i32, "ld", "2147483647\n", 2147483647}, {i32, "ld", "2147483648\n", 5},
        {i32, "ld", "-2147483648\n", -2147483648LL}, {i32, "ld", "99999999999999999999\n", 5},
        {u32, "lu", "4294967295\n", 4294967295LL}, {u32, "lu", "4294967296\n", 5},
        {u32, "lu", "-4294967295\n", 5},
        {i16, "d", "3.7\n", 3},          {i16, "d", "0x10\n", 0},         {i16, "d", "abc\n", 5},
    };
    // clang-format on
    constexpr int untouched = 77;
    for (const Case& c : cases) {
        long long stored = 0;
        switch (c.type) {
            case i16: stored = ask<std::int16_t>(c.line, c.descriptor, 5.0, untouched).value; break;
            case u16: stored = ask<std::uint16_t>(c.line, c.descriptor, 5.0, untouched).value; break;
            case i32: stored = ask<std::int32_t>(c.line, c.descriptor, 5.0, untouched).value; break;
            case u32: stored = ask<std::uint32_t>(c.line, c.descriptor, 5.0, untouched).value; break;
        }
        EXPECT_EQ(stored, c.stored) << c.descriptor << " " << c.line;
    }
}

// Each code writes exactly its own width: the bytes after a 16-bit variable
// stay as they were.
TEST(Vin, StoresOnlyTheVariablesWidth) {
    unsigned char bytes[8];
    std::memset(bytes, 0xAB, sizeof bytes);
    dialogue("513\n",
             [&](std::FILE* in, std::FILE* out) { console::vin("n", bytes, "hd", 0.0, "", in, out); });
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_EQ(bytes[2], 0xAB);
    std::memset(bytes, 0xAB, sizeof bytes);
    dialogue("\n", [&](std::FILE* in, std::FILE* out) { console::vin("n", bytes, "f", 1.5, "", in, out); });
    float f = 0.0f;
    std::memcpy(&f, bytes, sizeof f);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(bytes[4], 0xAB);
}

TEST(Vin, FloatVariable) {
    const auto a = ask<float>("\n", "f", 0.1, 0.0f, "step");
    EXPECT_EQ(a.prompt, "step [0.1] ? ");
    EXPECT_EQ(a.value, 0.1f);
    EXPECT_EQ(ask<float>("2.5\n", "f", 0.1).value, 2.5f);
    EXPECT_EQ(ask<float>("1e39\n", "f", 0.1).value, std::numeric_limits<float>::infinity());
}

// Code 0 takes the first character of the line, a blank included; an empty
// line takes the default's character.
TEST(Vin, CharacterVariable) {
    EXPECT_EQ(ask<char>("xyz\n", "c", 65.0).value, 'x');
    EXPECT_EQ(ask<char>(" y\n", "c", 65.0).value, ' ');
    const auto a = ask<char>("\n", "c", 65.0, 'q', "key");
    EXPECT_EQ(a.prompt, "key [A] ? ");
    EXPECT_EQ(a.value, 'A');
    // The default character 0 shows as nothing between the brackets.
    const auto nul = ask<char>("\n", "c", 0.0, 'q', "ch");
    EXPECT_EQ(nul.prompt, "ch [] ? ");
    EXPECT_EQ(nul.value, '\0');
}

// A text variable shows its own text, changes only for a non-empty line, and
// takes at most 39 characters, never half of a UTF-8 character.
TEST(Vin, TextVariable) {
    struct Text {
        char s[40];
    };
    auto ask_text = [](const std::string& input, const char* before) {
        Asked<Text> a{"", {}};
        std::strcpy(a.value.s, before);
        a.prompt = dialogue(input, [&](std::FILE* in, std::FILE* out) {
            console::vin("name", a.value.s, "s", 3.0, "mm", in, out);
        });
        return a;
    };
    EXPECT_EQ(ask_text("\n", "abc").prompt, "name [abc] ? ");
    EXPECT_STREQ(ask_text("\n", "abc").value.s, "abc");
    EXPECT_STREQ(ask_text("", "abc").value.s, "abc");
    EXPECT_STREQ(ask_text("xyz\n", "abc").value.s, "xyz");
    EXPECT_STREQ(ask_text("  two words \n", "abc").value.s, "  two words ");
    EXPECT_STREQ(ask_text(std::string(100, 'w') + "\n", "").value.s, std::string(39, 'w').c_str());
    // "é" is two bytes; the 39th would be its first.
    const std::string accented = std::string(38, 'a') + "\xC3\xA9" + "z\n";
    EXPECT_STREQ(ask_text(accented, "").value.s, std::string(38, 'a').c_str());
    const std::string fits = std::string(37, 'a') + "\xC3\xA9" + "z\n";
    EXPECT_STREQ(ask_text(fits, "").value.s, (std::string(37, 'a') + "\xC3\xA9").c_str());
}

// A descriptor cf cannot classify: the label, cf's line, vin's line, and no
// line read: the next call still gets the typed line.
TEST(Vin, UnclassifiableDescriptor) {
    double depth = 9.0;
    double next = 0.0;
    const std::string out = dialogue("4\n", [&](std::FILE* in, std::FILE* f) {
        console::vin("depth", &depth, "x", 1.0, "", in, f);
        console::vin("next", &next, "lf", 1.0, "", in, f);
    });
    EXPECT_EQ(out, "depth [cf ERROR\nVIN ERROR\nnext [1] ? ");
    EXPECT_EQ(depth, 9.0);
    EXPECT_EQ(next, 4.0);
}

// At the end of input every call stores its default at once and quietly.
TEST(Vin, EndOfInputTakesDefaults) {
    double a = 0.0;
    double b = 0.0;
    std::int16_t c = 0;
    const std::string out = dialogue("", [&](std::FILE* in, std::FILE* f) {
        console::vin("a", &a, "lf", 3.121, "", in, f);
        console::vin("b", &b, "lf", -1.5, "", in, f);
        console::vin("c", &c, "d", 2.7, "", in, f);
    });
    EXPECT_EQ(out, "a [3.121] ? b [-1.5] ? c [2] ? ");
    EXPECT_EQ(a, 3.121);
    EXPECT_EQ(b, -1.5);
    EXPECT_EQ(c, 2);
}

struct AnswerCase {
    const char* name;
    std::string input;
    const char* descriptor;
    std::vector<console::Answer> answers;  // of three calls in a row
};

// How each value came: from the line, the default for a line that gives
// none, or the default at the end of input, which a last line without a
// line end has not reached yet.
TEST(Vin, TellsHowTheValueCame) {
    using A = console::Answer;
    // clang-format off
    const AnswerCase cases[] = {
        {"lines",                        "1\n2\n3\n",   "lf", {A::typed, A::typed, A::typed}},
        {"Enter, letters",               "\nabc\n3\n",  "lf", {A::defaulted, A::defaulted, A::typed}},
        {"the default typed",            "7\n7\n7\n",   "lf", {A::typed, A::typed, A::typed}},
        {"the end after a line",         "1\n",         "lf", {A::typed, A::at_end, A::at_end}},
        {"a last line without its end",  "1\n7",        "lf", {A::typed, A::typed, A::at_end}},
        {"a last line that gives none",  "1\nx",        "lf", {A::typed, A::defaulted, A::at_end}},
        {"no input",                     "",            "lf", {A::at_end, A::at_end, A::at_end}},
        {"an integer out of range",      "70000\n",     "d",  {A::defaulted, A::at_end, A::at_end}},
        {"a character",                  " \n\n",       "c",  {A::typed, A::defaulted, A::at_end}},
        {"a text",                       "ab\n\n",      "s",  {A::typed, A::defaulted, A::at_end}},
        {"a descriptor that reads none", "1\n",         "x",  {A::defaulted, A::defaulted, A::defaulted}},
    };
    // clang-format on
    for (const AnswerCase& c : cases) {
        std::vector<console::Answer> got;
        dialogue(c.input, [&](std::FILE* in, std::FILE* out) {
            for (int i = 0; i < 3; ++i) {
                char variable[40] = "";
                console::Answer a = console::Answer::typed;
                console::vin("v", variable, c.descriptor, 7.0, "", in, out, a);
                got.push_back(a);
            }
        });
        EXPECT_EQ(got, c.answers) << c.name;
    }
}

}  // namespace
