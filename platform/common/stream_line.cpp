#include "stream_line.hpp"

namespace platform {

Read common::read_stream_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
                              std::size_t& length) {
    text[0] = '\0';
    length = 0;
    std::fputs(prompt, out);
    std::fflush(out);
    // Once the input has ended or failed it stays ended, whatever the
    // stream would do on another read (a terminal offers more after Ctrl-D).
    if (std::feof(in) || std::ferror(in)) return Read::ended;
    std::size_t n = 0;  // the line's bytes so far
    bool pending_return = false;
    const auto keep = [&](char c) {
        if (n < room - 1) text[n] = c;
        ++n;
    };
    int c = 0;
    bool any = false;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        any = true;
        if (pending_return) keep('\r');
        pending_return = c == '\r';
        if (!pending_return) keep(static_cast<char>(c));
    }
    text[n < room - 1 ? n : room - 1] = '\0';
    length = n;
    if (c == '\n') return Read::line;
    return any ? Read::last_line : Read::ended;
}

}  // namespace platform
