#include <gtest/gtest.h>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::written;

struct Case {
    const char* descriptor;
    int code;
};

// The letters are found anywhere in the text, in the order c, s, then the
// base code with later letters winning, then h and l adjusting it.
TEST(Cf, ClassifiesEveryTypeCode) {
    // clang-format off
    const Case cases[] = {
        {"c", 0},   {"s", 1},   {"hd", 2},     {"hi", 2},  {"hu", 3},     {"d", 4},  {"i", 4},
        {"u", 5},   {"ld", 6},  {"Ld", 6},     {"lu", 7},  {"f", 8},      {"e", 8},  {"G", 8},
        {"lf", 9},  {"Lf", 9},  {"le", 9},     {"%8.3lf", 9},
        {"lf cm", 0},   // its 'c' is found first
        {"lf\n", 9},    // a line end changes nothing
        {"hlf", 8},     // h takes 2 off the real's 8, then l adds 2 to the 6
        {"du", 5},      // u overrides d
        {"uf", 8},      // a real letter overrides u
        {"hc", 0},      // c and s are never adjusted
        {"ls", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::int8_t code = -2;
        const std::string out = written([&](std::FILE* f) { code = console::cf(c.descriptor, f); });
        EXPECT_EQ(code, c.code) << c.descriptor;
        EXPECT_EQ(out, "") << c.descriptor;
    }
}

TEST(Cf, UnclassifiableDescriptorWritesOneLine) {
    for (const char* descriptor : {"l", "x", "", "h", "%lx", "8.3l"}) {
        std::int8_t code = 0;
        const std::string out = written([&](std::FILE* f) { code = console::cf(descriptor, f); });
        EXPECT_EQ(code, -1) << descriptor;
        EXPECT_EQ(out, "cf ERROR\n") << descriptor;
    }
    std::int8_t code = 0;
    EXPECT_EQ(written([&](std::FILE* f) { code = console::cf(nullptr, f); }), "cf ERROR\n");
    EXPECT_EQ(code, -1);
}

}  // namespace
