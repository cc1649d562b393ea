#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

// Green background, bright yellow text (SGR 93: PC colour 14, not the cyan
// of 256-colour index 14), the whole screen cleared, cursor home.
TEST(Scrinit, WritesScreenSetUpOrNothing) {
    using console::testing::written;
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, true); }), "\x1b[42;93m\x1b[2J\x1b[H");
    EXPECT_EQ(written([](std::FILE* f) { console::scrinit(f, false); }), "");
}

// The sequences leave the stream at once, even one that buffers everything:
// the screen is cleared before anything else shows. The file is read through
// a second stream while the first one is still open and unflushed by anyone
// but scrinit.
TEST(Scrinit, FlushesAFullyBufferedStream) {
    const char* name = "scrinit_flush_test.out";
    std::FILE* out = std::fopen(name, "wb");
    ASSERT_NE(out, nullptr);
    static char buffer[BUFSIZ];
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
    console::scrinit(out, true);

    std::FILE* in = std::fopen(name, "rb");
    ASSERT_NE(in, nullptr);
    std::string arrived;
    for (int c; (c = std::getc(in)) != EOF;) arrived.push_back(static_cast<char>(c));
    std::fclose(in);
    std::fclose(out);
    std::remove(name);
    EXPECT_EQ(arrived, "\x1b[42;93m\x1b[2J\x1b[H");
}

}  // namespace
