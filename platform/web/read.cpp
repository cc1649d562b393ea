// Lines in a web page come from the page's fields, through streams in
// memory that the page's code hands to the console; no line editor runs, so
// every input is read as a stream, whose indicators keep its end.
#include "common/stream_line.hpp"
#include "platform/platform.hpp"

namespace platform {

void name_program(const char*) {}  // no line editor to name

Read read_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
               std::size_t& length) {
    return common::read_stream_line(in, out, prompt, text, room, length);
}

}  // namespace platform
