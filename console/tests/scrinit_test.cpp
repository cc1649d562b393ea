#include <gtest/gtest.h>

#include "console/stream.hpp"
#include "console/tests/streams.hpp"

namespace {

struct Case {
    bool terminal;
    const char* term;
    const char* no_color;
    bool colour;
};

// Colour only on a terminal that names itself and is not dumb, and only
// when NO_COLOR is unset or empty.
TEST(Scrinit, ColourOnlyOnCapableTerminals) {
    const Case cases[] = {
        {true, "xterm-256color", nullptr, true},
        {true, "screen", "", true},
        {false, "xterm", nullptr, false},
        {true, "dumb", nullptr, false},
        {true, nullptr, nullptr, false},
        {true, "", nullptr, false},
        {true, "xterm", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(console::colour_wanted(c.terminal, c.term, c.no_color), c.colour)
            << c.terminal << " " << (c.term ? c.term : "(unset)") << " " << (c.no_color ? c.no_color : "(unset)");
    }
}

// 80 x 25, green background, bright yellow text (SGR 93: PC colour 14, not
// the cyan of 256-colour index 14), the whole screen cleared, cursor home.
TEST(Scrinit, WritesScreenSetUpOrNothing) {
    using console::testing::written;
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, true); }),
              "\x1b[8;25;80t\x1b[42;93m\x1b[2J\x1b[H");
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, false); }), "");
}

}  // namespace
