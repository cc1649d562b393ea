// Lines typed at a terminal without a line editor library: a small editor
// of the platform's own, with the keys of the terminal's line discipline
// (Backspace, Ctrl-U, Ctrl-W and Ctrl-R as stty names them, Ctrl-D at the
// end of input) and Ctrl-L, in the user's character set. The terminal
// neither echoes nor gathers lines while the dialogue runs, from the first
// read to the hand-back: the editor shows what it holds itself, so that
// after a resize, a continue or Ctrl-L the window is drawn again whole with
// the prompt and the line as held (the terminal's own canonical mode keeps
// a line that the program cannot see, and that a repaint would hide), lines
// typed or pasted ahead are shown each after its own prompt, and the
// terminal can be asked where its cursor is. Cursor keys and other escape
// sequences are ignored. The build takes this file where libedit is
// missing, in place of editor.cpp.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "cursor.hpp"
#include "platform/platform.hpp"
#include "record.hpp"
#include "screen.hpp"
#include "session.hpp"
#include "terminal_reader.hpp"

namespace platform {

namespace {

// The keys, from the terminal's modes as found (stty's names), each also
// at its usual character where the modes disable it.
struct Keys {
    unsigned char erase = 0x7F, kill = 0x15, word_erase = 0x17, end = 0x04, reprint = 0x12;
};
Keys keys;
constexpr unsigned char repaint_key = 0x0C;  // Ctrl-L

bool in_own_mode = false;
// An end of input that waited in the terminal's usual mode when the mode
// changed arrives as a NUL among the bytes that were waiting then.
std::size_t waiting_at_change = 0;

// What was read and not yet taken: the rest after a line end (lines typed
// or pasted ahead), for the reads that follow.
char unread[4096];
std::size_t unread_size = 0;

// The line being typed; a longer one keeps its first bytes and its length.
constexpr std::size_t held_max = 1024;
char held[held_max];
std::size_t held_size = 0;
std::size_t dropped = 0;  // bytes typed beyond held_max
int escape = 0;           // 0, or inside an escape sequence: 1 after ESC, 2 in its parameters

const char* prompt_shown = "";

// The user's character set for the line's characters and their columns,
// or UTF-8 where the environment names none (as in the C locale).
void take_the_users_character_set() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0) {
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C");
    }
}

void note_keys() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    auto take = [&](unsigned char& key, int index) {
        if (mode.c_cc[index] != _POSIX_VDISABLE) key = mode.c_cc[index];
    };
    take(keys.erase, VERASE);
    take(keys.kill, VKILL);
    take(keys.word_erase, VWERASE);
    take(keys.end, VEOF);
    take(keys.reprint, VREPRINT);
}

bool set_up() {
    posix::keep_modes();
    posix::install_session();
    take_the_users_character_set();
    note_keys();
    return true;
}

// Whether an end of input waits alone in the terminal's usual mode, a line
// with no characters that only a read takes (Ctrl-D typed ahead, or
// script(1)'s end); it is read.
bool end_waits() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int waiting = 0;
    if (poll(&in, 1, 0) != 1 || (in.revents & POLLIN) == 0) return false;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting != 0) return false;
    char c = 0;
    return read(STDIN_FILENO, &c, 1) == 0;
}

// The editor's mode: no echo, no lines gathered, a read gives every byte as
// it comes; signals, the line end's translation and flow control as found.
void take_own_mode() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return;
    mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0) return;
    int waiting = 0;
    waiting_at_change =
        ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting > 0 ? static_cast<std::size_t>(waiting) : 0;
    in_own_mode = true;
}

// The columns that bytes take in the user's character set.
std::size_t columns_of(const char* bytes, std::size_t size) {
    std::mbstate_t state{};
    std::size_t columns = 0;
    for (std::size_t i = 0; i < size;) {
        wchar_t c = L'\0';
        const std::size_t k = std::mbrtowc(&c, bytes + i, size - i, &state);
        if (k == static_cast<std::size_t>(-1) || k == static_cast<std::size_t>(-2) || k == 0) {
            state = std::mbstate_t{};
            ++i;
            ++columns;
            continue;
        }
        const int w = wcwidth(c);
        columns += w > 0 ? static_cast<std::size_t>(w) : 0;
        i += k;
    }
    return columns;
}

// Where the last character of the line begins.
std::size_t last_character(const char* bytes, std::size_t size) {
    std::mbstate_t state{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < size;) {
        start = i;
        const std::size_t k = std::mbrtowc(nullptr, bytes + i, size - i, &state);
        if (k == static_cast<std::size_t>(-1) || k == static_cast<std::size_t>(-2) || k == 0) {
            state = std::mbstate_t{};
            ++i;
        } else {
            i += k;
        }
    }
    return start;
}

unsigned window_columns() {
    const posix::Size s = posix::window_size();
    return s.columns > 0 ? s.columns : 80;
}

// The row, counted from the prompt's, where the cursor stands after
// `columns` columns: a terminal keeps it on a full row's last column until
// the next character comes.
unsigned cursor_row(std::size_t columns) {
    return columns == 0 ? 0u : static_cast<unsigned>((columns - 1) / window_columns());
}

void echo(const char* bytes, std::size_t size) {
    std::fflush(stdout);
    posix::write_all(STDOUT_FILENO, bytes, size);
}

// The prompt's line again: from its first row, every row it took erased in
// the screen's colours, then the prompt and the line as held.
void redraw_line(std::size_t columns_before) {
    char out[64];
    const unsigned up = cursor_row(columns_before);
    int n = std::snprintf(out, sizeof out, "\r");
    if (up > 0) n += std::snprintf(out + n, sizeof out - static_cast<std::size_t>(n), "\x1b[%uA", up);
    echo(out, static_cast<std::size_t>(n));
    echo(posix::colour_sequence(), std::strlen(posix::colour_sequence()));
    for (unsigned row = 0; row <= up; ++row) {
        echo("\x1b[2K", 4);
        if (row < up) echo("\x1b[B", 3);
    }
    if (up > 0) {
        n = std::snprintf(out, sizeof out, "\x1b[%uA", up);
        echo(out, static_cast<std::size_t>(n));
    }
    echo("\r", 1);
    echo(prompt_shown, std::strlen(prompt_shown));
    echo(held, held_size);
}

std::size_t shown_columns() {
    return columns_of(prompt_shown, std::strlen(prompt_shown)) + columns_of(held, held_size);
}

// The window drawn again whole: the prompt is the record's last line, not
// yet ended, and the line as held is written after it.
void repaint_window(posix::Repaint why) {
    if (!posix::screen_is_taken()) {
        redraw_line(shown_columns());
        return;
    }
    const unsigned columns = window_columns();
    const std::size_t prompt = columns_of(prompt_shown, std::strlen(prompt_shown));
    const std::size_t line = columns_of(held, held_size);
    auto rows = [&](std::size_t w) {
        return w == 0 ? 1u : static_cast<unsigned>((w + columns - 1) / columns);
    };
    posix::repaint(why, rows(prompt + line) - rows(prompt), line);
    echo(held, held_size);
}

void erase_word() {
    while (held_size > 0 && (held[held_size - 1] == ' ' || held[held_size - 1] == '\t')) --held_size;
    while (held_size > 0 && held[held_size - 1] != ' ' && held[held_size - 1] != '\t') --held_size;
}

// What one byte typed does. Gives 1 at a line end, -1 at the end of input,
// 0 otherwise.
int take(unsigned char c, bool may_end_by_nul) {
    if (escape == 1) {
        escape = c == '[' || c == 'O' ? 2 : 0;
        return 0;
    }
    if (escape == 2) {
        if (c >= 0x40 && c <= 0x7E) escape = 0;
        return 0;
    }
    if (c == '\n' || c == '\r') return 1;
    if (c == 0 && may_end_by_nul) return -1;
    if (c == keys.end) return -1;
    const std::size_t before = shown_columns();
    if (c == keys.erase || c == 0x7F || c == 0x08) {
        if (dropped > 0) {
            --dropped;
        } else {
            held_size = last_character(held, held_size);
        }
        redraw_line(before);
    } else if (c == keys.kill) {
        held_size = 0;
        dropped = 0;
        redraw_line(before);
    } else if (c == keys.word_erase) {
        erase_word();
        dropped = 0;
        redraw_line(before);
    } else if (c == keys.reprint) {
        redraw_line(before);
    } else if (c == repaint_key) {
        repaint_window(posix::Repaint::requested);
    } else if (c == 0x1B) {
        escape = 1;
    } else if (c >= 0x20 && c != 0x7F) {
        if (held_size < held_max) {
            held[held_size++] = static_cast<char>(c);
            echo(reinterpret_cast<const char*>(&c), 1);
        } else {
            ++dropped;
        }
    }
    return 0;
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
    held_size = 0;
    dropped = 0;
    escape = 0;
    prompt_shown = prompt;
    // The prompt, in the screen's colours where it is taken, through
    // standard output, so that the record holds it.
    write_colours();
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    bool ended = false;
    if (!in_own_mode) {
        ended = end_waits();
        if (!ended) take_own_mode();
    }
    int outcome = ended ? -1 : 0;
    while (outcome == 0) {
        if (unread_size == 0) {
            const posix::Events e = posix::wait_for_input();
            if (e.continued || e.resized) {
                repaint_window(e.continued ? Repaint::continued : Repaint::resized);
                continue;
            }
            const ssize_t got = read_typed(unread, sizeof unread);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (got <= 0) {
                outcome = -1;  // the terminal has gone, or a read failed
                break;
            }
            unread_size = static_cast<std::size_t>(got);
        }
        std::size_t i = 0;
        while (i < unread_size && outcome == 0) {
            outcome = take(static_cast<unsigned char>(unread[i]), waiting_at_change > 0);
            if (waiting_at_change > 0) --waiting_at_change;
            ++i;
        }
        std::memmove(unread, unread + i, unread_size - i);
        unread_size -= i;
    }
    const std::size_t kept = held_size < room - 1 ? held_size : room - 1;
    std::memcpy(text, held, kept);
    text[kept] = '\0';
    length = held_size + dropped;
    // What the editor showed, for the window drawn again later, and the
    // line's end (also at the end of input, which ends the prompt's line).
    record_written(held, held_size);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    if (outcome < 0 && length == 0) return Read::ended;
    return outcome > 0 ? Read::line : Read::last_line;
}

}  // namespace platform
