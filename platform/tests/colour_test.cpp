#include <gtest/gtest.h>

#include "terminal.hpp"

namespace {

struct Case {
    bool terminal;
    int colours;
    const char* no_color;
    bool colour;
};

// Colour only on a terminal whose description gives at least 8 colours, and
// only when NO_COLOR is unset or empty.
TEST(Colour, OnlyOnTerminalsWithEightColours) {
    // clang-format off
    const Case cases[] = {
        {true, 256, nullptr, true}, {true, 8, "", true},       {false, 256, nullptr, false},
        {true, 0, nullptr, false},  {true, 7, nullptr, false}, {true, 256, "1", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(platform::posix::colour_wanted(c.terminal, c.colours, c.no_color), c.colour)
            << c.terminal << " " << c.colours << " " << (c.no_color ? c.no_color : "(unset)");
    }
}

struct Description {
    const char* term;
    int colours;
};

// The colours come from the terminal's terminfo entry, not from its name:
// none for a terminal without colours, one without a description, and an
// unset or empty TERM. The entries are those of Debian's ncurses-base.
TEST(Colour, FromTheTerminalsDescription) {
#ifdef CIRC_NO_TERMINFO
    GTEST_SKIP() << "this build has no terminfo library (install libncurses-dev): no terminal shows colours";
#endif
    // clang-format off
    const Description cases[] = {
        {"xterm-256color", 256}, {"screen", 8}, {"linux", 8}, {"vt100", 0}, {"xterm-mono", 0}, {"dumb", 0},
        {"no-such-terminal", 0}, {"", 0},       {nullptr, 0},
    };
    // clang-format on
    for (const Description& c : cases) {
        EXPECT_EQ(platform::posix::terminal_colours(c.term), c.colours) << (c.term ? c.term : "(unset)");
    }
}

}  // namespace
