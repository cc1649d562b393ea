// Lines of standard input on Windows. The console edits a line itself before
// the program reads it (arrows, Backspace, F7 for the lines typed before), so
// every input is read as a stream, whose indicators keep its end.
#include <windows.h>

#include "common/stream_line.hpp"
#include "platform/platform.hpp"

namespace platform {

namespace {

bool input_is_console() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

}  // namespace

void name_program(const char*) {}  // the console's editing takes no name

Read read_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
               std::size_t& length) {
    const bool ended_before = std::feof(in) != 0 || std::ferror(in) != 0;
    const Read read = common::read_stream_line(in, out, prompt, text, room, length);
    // At a console each prompt after the end of input stands on a line of
    // its own, as on a POSIX terminal: the console's echo of the Enter after
    // Ctrl-Z ended the line where the input ended, and nothing ends the
    // later prompts' lines but this.
    if (ended_before && in == stdin && input_is_console()) {
        std::fputs("\n", out);
        std::fflush(out);
    }
    return read;
}

}  // namespace platform
