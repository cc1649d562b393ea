#include <gtest/gtest.h>

#include "platform/posix/terminal.hpp"

namespace {

struct Case {
    bool terminal;
    const char* term;
    const char* no_color;
    bool colour;
};

// Colour only on a terminal that names itself and is not dumb, and only
// when NO_COLOR is unset or empty.
TEST(Colour, OnlyOnCapableTerminals) {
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
        EXPECT_EQ(platform::posix::colour_wanted(c.terminal, c.term, c.no_color), c.colour)
            << c.terminal << " " << (c.term ? c.term : "(unset)") << " " << (c.no_color ? c.no_color : "(unset)");
    }
}

}  // namespace
