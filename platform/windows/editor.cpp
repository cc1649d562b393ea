// Lines of standard input on Windows. The console edits a line itself before
// the program reads it (arrows, Backspace, F7 for the lines typed before), so
// the console routines read it as from any stream, and read_line only reads
// it as it comes.
#include <cstdio>

#include "platform/platform.hpp"

namespace platform {

bool input_is_editable() { return false; }

bool input_ended() { return std::feof(stdin) != 0 || std::ferror(stdin) != 0; }

bool read_line(const char* prompt, char* text, std::size_t room, std::size_t& length) {
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    length = 0;
    bool any = false;
    for (int c; (c = std::getc(stdin)) != EOF;) {
        any = true;
        if (c == '\n') break;
        if (length + 1 < room) text[length] = static_cast<char>(c);
        ++length;
    }
    text[length + 1 < room ? length : room - 1] = '\0';
    if (length > 0 && length < room && text[length - 1] == '\r') text[--length] = '\0';
    return any;
}

}  // namespace platform
