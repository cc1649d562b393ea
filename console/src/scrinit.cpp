#include "console/stream.hpp"

namespace console {

namespace {

// ANSI/ECMA-48 control sequences for the colours of the dialogue's screen.
constexpr char colours[] = "\x1b[42;93m";       // background green, text bright yellow
constexpr char clear_home[] = "\x1b[2J\x1b[H";  // erase the screen in those colours, cursor top left

}  // namespace

void scrinit(std::FILE* out, bool colour) {
    if (!colour) return;
    std::fputs(colours, out);
    std::fputs(clear_home, out);
    // Now, not with the first prompt: the screen is cleared before anything
    // else shows, whatever the stream's buffering.
    std::fflush(out);
}

}  // namespace console
