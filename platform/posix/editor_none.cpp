// Lines of standard input on a POSIX system built without libedit. A
// terminal is then read in its own line discipline (canonical mode): the
// terminal echoes what is typed, and Backspace, Ctrl-U, Ctrl-W and Ctrl-D do
// what stty says, before the program reads the line. So input is never
// editable here, the console routines read it as from any stream, and
// read_line only reads it as it comes. The terminal's modes are never
// changed, so there is nothing to hand back of them.
#include <cstdio>

#include "platform/platform.hpp"

namespace platform {

bool input_is_editable() { return false; }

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
    return any;
}

}  // namespace platform
