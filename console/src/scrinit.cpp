#include <cstring>

#include "console/stream.hpp"

namespace console {

namespace {

// ANSI/ECMA-48 control sequences for the screen of an 80 x 25 colour console.
constexpr char window_80x25[] = "\x1b[8;25;80t";  // xterm: resize the text area
constexpr char colours[] = "\x1b[42;93m";         // background green, text bright yellow
constexpr char clear_home[] = "\x1b[2J\x1b[H";    // erase the screen in those colours, cursor top left

}  // namespace

bool colour_wanted(bool is_terminal, const char* term, const char* no_color) {
    if (!is_terminal) return false;
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
    return no_color == nullptr || *no_color == '\0';
}

void scrinit(std::FILE* out, bool colour) {
    if (!colour) return;
    std::fputs(window_80x25, out);
    std::fputs(colours, out);
    std::fputs(clear_home, out);
    std::fflush(out);
}

}  // namespace console
