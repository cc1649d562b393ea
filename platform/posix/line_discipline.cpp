// Lines typed at a terminal without a line editor library: the terminal's
// own canonical mode edits them (Backspace, Ctrl-U, Ctrl-W, as stty names
// them) and passes every byte as typed, whatever the character set. The
// terminal session (session.hpp) tells of a continue and a resize, after
// which the window is drawn again whole with the prompt on the cursor's row;
// what was typed of the line stays with the terminal, which shows it again
// at its reprint character (Ctrl-R), or has discarded it at Ctrl-Z. The
// build takes this file where libedit is missing, in place of editor.cpp.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"
#include "screen.hpp"
#include "session.hpp"
#include "terminal_reader.hpp"

namespace platform {

namespace {

bool set_up() {
    posix::keep_modes();
    posix::install_session();
    return true;
}

// The prompt, in the screen's colours where it is taken, through standard
// output, so that the record holds it.
void write_prompt(const char* prompt) {
    posix::write_colours();
    std::fputs(prompt, stdout);
}

}  // namespace

void name_program(const char*) {}  // no editor to name

bool posix::terminal_is_read() {
    static const bool read = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1 && set_up();
    return read;
}

Read posix::read_terminal_line(const char* prompt, char* text, std::size_t room, std::size_t& length) {
    text[0] = '\0';
    length = 0;
    write_prompt(prompt);
    std::fflush(stdout);
    std::size_t n = 0;
    bool whole = false;  // a line end came
    for (;;) {
        const posix::Events e = posix::wait_for_input();
        if (e.continued || e.resized) {
            // The prompt is the record's last line, not yet ended: it is
            // written again on the cursor's row.
            posix::repaint(e.continued ? posix::Repaint::continued : posix::Repaint::resized, 0, 0);
            continue;
        }
        char bytes[256];
        const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;  // the end (Ctrl-D on an empty line), or a failure
        for (ssize_t i = 0; i < got && !whole; ++i) {
            if (bytes[i] == '\n') {
                whole = true;
            } else {
                if (n < room - 1) text[n] = bytes[i];
                ++n;
            }
        }
        if (whole) break;
    }
    text[n < room - 1 ? n : room - 1] = '\0';
    if (!whole) {
        // The end of input: a line typed before it (Ctrl-D after text, then
        // Ctrl-D) is still a line, the last one.
        std::fputs("\n", stdout);
        std::fflush(stdout);
        if (n == 0) return Read::ended;
    }
    // The terminal showed the line as it was typed, not through standard
    // output: the record gets it for the window drawn again later.
    if (whole) {
        posix::record_written(text, n < room - 1 ? n : room - 1);
        posix::record_written("\n", 1);
    }
    length = n;
    return whole ? Read::line : Read::last_line;
}

}  // namespace platform
