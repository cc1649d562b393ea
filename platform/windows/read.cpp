// Lines of standard input on Windows. The console edits a line itself before
// the program reads it (arrows, Backspace, F7 for the lines typed before), so
// every input is read as a stream, whose indicators keep its end.
#include "common/stream_line.hpp"
#include "platform/platform.hpp"

namespace platform {

void name_program(const char*) {}  // the console's editing takes no name

Read read_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
               std::size_t& length) {
    return common::read_stream_line(in, out, prompt, text, room, length);
}

}  // namespace platform
