#include "prompt.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "streams.hpp"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string written;  // what went to the stream
    std::string kept;     // what the line editor is to show
};

// A gathered prompt keeps what stands on the line being typed; what stands
// before a line end, and all of a prompt that does not fit, reaches the
// stream in order, so that the stream and the editor together show every
// byte once.
TEST(Prompt, KeepsTheLineBeingTypedAndWritesTheRestInOrder) {
    const std::string long_label(3000, 'x');
    // clang-format off
    const Case cases[] = {
        {"a prompt", {"length 1-2", " [", "2", "] ? "}, "", "length 1-2 [2] ? "},
        {"a message inside", {"n", " [", "vpr ERROR\n", "] ? "}, "n [vpr ERROR\n", "] ? "},
        {"two line ends in a piece", {"a\nb\nc", "d"}, "a\nb\n", "cd"},
        {"a label too long to keep", {long_label, " [", "2", "] ? "}, long_label, " [2] ? "},
        {"a piece that no longer fits",
         {std::string(2000, 'y'), std::string(100, 'z'), "] ? "},
         std::string(2000, 'y') + std::string(100, 'z'),
         "] ? "},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string kept;
        const std::string written = console::testing::written([&](std::FILE* out) {
            console::detail::Prompt p;
            console::detail::start(p, out);
            for (const std::string& piece : c.pieces) console::detail::put(p, piece.data(), piece.size());
            kept.assign(p.text, p.size);
            EXPECT_EQ(std::string(p.text), kept) << c.name << ": the kept text ends in a zero byte";
        });
        EXPECT_EQ(written, c.written) << c.name;
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

// Spilled before a read from a stream, the prompt reaches it whole.
TEST(Prompt, SpillWritesWhatIsKept) {
    const std::string written = console::testing::written([](std::FILE* out) {
        console::detail::Prompt p;
        console::detail::start(p, out);
        console::detail::put(p, "width [1.1 mm] ? ");
        console::detail::spill(p);
        EXPECT_EQ(p.size, 0u);
    });
    EXPECT_EQ(written, "width [1.1 mm] ? ");
}

}  // namespace
