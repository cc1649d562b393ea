// Lines of standard input on Windows. The console edits a line itself before
// the program reads it (arrows, Backspace, F7 for the lines typed before), so
// input is never editable here and the console routines read standard input
// as any stream. read_line is defined only because the console library
// refers to it; it is never called.
#include "platform/platform.hpp"

namespace platform {

void name_program(const char*) {}  // the console's editing takes no name

bool input_is_editable() { return false; }

bool input_ended() { return std::feof(stdin) != 0 || std::ferror(stdin) != 0; }

bool read_line(const char*, char* text, std::size_t, std::size_t& length) {
    text[0] = '\0';
    length = 0;
    return false;
}

}  // namespace platform
