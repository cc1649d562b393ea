// read_line on POSIX: a terminal's lines through its reader, everything else
// as a stream; and the one record of standard input's end.
#include <cstdio>

#include "common/stream_line.hpp"
#include "platform/platform.hpp"
#include "screen.hpp"
#include "terminal_reader.hpp"

namespace platform {

void posix::prompt_at_the_end(const char* prompt) {
    write_colours();
    std::fputs(prompt, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

Read read_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
               std::size_t& length) {
    // The terminal's readers read the descriptor, past the stream: the
    // stream's indicators know nothing of their end.
    if (in != stdin || !posix::terminal_is_read())
        return common::read_stream_line(in, out, prompt, text, room, length);
    static bool ended = false;
    if (ended) {
        text[0] = '\0';
        length = 0;
        posix::prompt_at_the_end(prompt);
        return Read::ended;
    }
    const Read read = posix::read_terminal_line(prompt, text, room, length);
    ended = read != Read::line;
    return read;
}

}  // namespace platform
