#include <gtest/gtest.h>

#include "console/stream.hpp"
#include "console/tests/streams.hpp"

namespace {

// Green background, bright yellow text (SGR 93: PC colour 14, not the cyan
// of 256-colour index 14), the whole screen cleared, cursor home.
TEST(Scrinit, WritesScreenSetUpOrNothing) {
    using console::testing::written;
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, true); }), "\x1b[42;93m\x1b[2J\x1b[H");
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, false); }), "");
}

}  // namespace
