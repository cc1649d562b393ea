// The screen taken on a POSIX terminal: what it showed moved into the
// scrollback, the window's size left as the user chose it, standard output
// recorded so that the window can be drawn again whole, and everything
// handed back at every end (session.cpp). Every control sequence of the
// screen is written here.
#include "screen.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "cursor.hpp"
#include "platform/platform.hpp"
#include "record.hpp"
#include "session.hpp"
#include "stream.hpp"

namespace platform {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handlers read flags that need no lock");

constexpr char own_attributes[] = "\x1b[0m\x1b[J";  // SGR 0, then ED 0: erase from the cursor to the end
constexpr char reset[] = "\x1b[0m";                 // SGR 0 alone

// The dialogue's colours as an SGR sequence, set before taken publishes it
// to the handlers.
char colours[24] = "";
std::size_t colours_size = 0;
std::atomic<bool> taken{false};
std::atomic<bool> handed_back_for_good{false};

// PC colour numbers (8 bright, 4 red, 2 green, 1 blue) as ECMA-48 colours,
// whose order is red 1, green 2, blue 4: text 30-37, bright text 90-97,
// background 40-47 (a bright background is shown as its plain colour, the
// one every colour terminal has).
unsigned ecma_colour(unsigned char pc) { return (pc & 4U) >> 2 | (pc & 2U) | (pc & 1U) << 2; }

void compose_colours(const Colours& c) {
    const unsigned text = ((c.text & 8U) != 0 ? 90U : 30U) + ecma_colour(c.text);
    const unsigned background = 40U + ecma_colour(c.background);
    const int n = std::snprintf(colours, sizeof colours, "\x1b[%u;%um", background, text);
    colours_size = n > 0 && static_cast<std::size_t>(n) < sizeof colours ? static_cast<std::size_t>(n) : 0;
    colours[colours_size] = '\0';
}

posix::Record record{};

void record_block(const char* bytes, std::size_t size) { posix::record_add(record, bytes, size); }

// Bytes for the terminal, gathered in a fixed buffer and written in blocks.
struct Out {
    char text[1024];
    std::size_t size = 0;

    void flush() {
        posix::write_all(STDOUT_FILENO, text, size);
        size = 0;
    }
    void add(const char* s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            if (size == sizeof text) flush();
            text[size++] = s[i];
        }
    }
    void add(const char* s) { add(s, std::strlen(s)); }
    void add(unsigned n) {
        char digits[10];
        std::size_t k = 0;
        do {
            digits[k++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (k > 0) add(&digits[--k], 1);
    }
};

// Line feeds on the last row scroll the window's first `pushed` rows into
// the scrollback, as they stood.
void push_into_scrollback(Out& out, unsigned rows, unsigned pushed) {
    out.add("\x1b[");
    out.add(rows);
    out.add("H");
    for (unsigned row = 0; row < pushed; ++row) out.add("\n", 1);
}

// Every row of the window erased in the colours in force, one at a time,
// and the cursor top left. Not an erase of the whole screen: tmux moves a
// screen erased whole into its history (its scroll-on-clear), and paints
// its own terminal behind the text alone when that erase follows the line
// feeds of a push in one write.
// A terminal that tells no size is erased whole.
void erase_rows(Out& out, unsigned rows) {
    if (rows == 0) out.add("\x1b[2J");
    for (unsigned row = 1; row <= rows; ++row) {
        out.add("\x1b[");
        out.add(row);
        out.add(";1H\x1b[2K");
    }
    out.add("\x1b[H");
}

// The window's rows when the dialogue was last laid out from its top row;
// pinned_rows, those of its first line (the title) kept on the top row of
// a short window, 0 when none is; and where in the record the line below
// them begins.
unsigned laid_out_rows = 0;
std::size_t top = 0;
unsigned pinned_rows = 0;

// The rows that the terminal's cursor stands on and above, where it tells
// them: its own row only when something stands left of it.
bool rows_to_cursor(unsigned window_rows, unsigned& rows) {
    unsigned row = 0;
    unsigned column = 0;
    if (!posix::ask_cursor(row, column) || row == 0 || row > window_rows) return false;
    rows = column > 1 ? row : row - 1;
    return true;
}

}  // namespace

bool posix::screen_is_taken() { return taken.load() && !handed_back_for_good.load(); }

const char* posix::colour_sequence() { return screen_is_taken() ? colours : ""; }

void posix::write_colours() {
    if (screen_is_taken()) std::fputs(colours, stdout);
}

void posix::write_colours_again() {
    if (screen_is_taken()) write_all(STDOUT_FILENO, colours, colours_size);
}

void posix::write_own_attributes(bool end_line) {
    if (!screen_is_taken()) return;
    if (!end_line) {
        write_all(STDOUT_FILENO, own_attributes, sizeof own_attributes - 1);
        return;
    }
    constexpr char ended[] = "\x1b[0m\r\n\x1b[J";
    write_all(STDOUT_FILENO, ended, sizeof ended - 1);
}

void posix::screen_handed_back_for_good() { handed_back_for_good.store(true); }

void posix::record_written(const char* bytes, std::size_t size) {
    if (screen_is_taken()) record_add(record, bytes, size);
}

void posix::repaint(Repaint why, unsigned reserved, std::size_t cursor_columns) {
    if (!screen_is_taken()) return;
    std::fflush(stdout);
    const Size s = window_size();
    Out out;
    unsigned above = 0;
    if (why == Repaint::continued && s.rows > 0) {
        // What the window shows, the shell's lines of the meanwhile among
        // them, goes into the scrollback: the rows down to the cursor's where
        // the terminal tells it, else all of them.
        if (!rows_to_cursor(s.rows, above)) above = s.rows;
        out.add(reset);
        push_into_scrollback(out, s.rows, above);
    } else if (why == Repaint::resized && s.rows > laid_out_rows) {
        // A taller window: xterm, urxvt and tmux pull saved lines back onto
        // its top, and the dialogue moves down by as many rows; others add
        // rows at the bottom. Rows above the dialogue's own, as the cursor's
        // row tells, came back from the scrollback, and go back there in
        // order before the window is drawn.
        unsigned row = 0;
        unsigned column = 0;
        const unsigned own = pinned_rows + rows_to_end(record, top, s.columns, cursor_columns);
        if (ask_cursor(row, column) && row <= s.rows && row > own) {
            out.add(reset);
            push_into_scrollback(out, s.rows, row - own);
        }
    }
    out.add(colours);
    erase_rows(out, s.rows);
    const unsigned rows = s.rows > reserved ? s.rows - reserved : 0;
    top = record_tail(record, rows, s.columns);
    pinned_rows = 0;
    laid_out_rows = s.rows;
    // In a window too short for the whole dialogue, its first line (the
    // title) stays on the top row, and the end of the rest below it.
    const char* first_end = static_cast<const char*>(std::memchr(record.text, '\n', record.size));
    if (top > 0 && !record.dropped && first_end != nullptr) {
        const std::size_t heading = static_cast<std::size_t>(first_end - record.text) + 1;
        const std::size_t width = display_width(record.text, heading - 1);
        const unsigned heading_rows =
            width == 0 ? 1u : static_cast<unsigned>((width + s.columns - 1) / s.columns);
        if (rows > heading_rows) {
            const std::size_t rest = record_tail(record, rows - heading_rows, s.columns);
            if (rest >= heading) {
                for (std::size_t i = 0; i < heading; ++i) {
                    if (record.text[i] == '\n') out.add("\r", 1);
                    out.add(&record.text[i], 1);
                }
                top = rest;
                pinned_rows = heading_rows;
            }
        }
    }
    // Whole lines, each ended as the terminal's own output processing would,
    // whatever mode the terminal is in.
    for (std::size_t i = top; i < record.size; ++i) {
        if (record.text[i] == '\n') out.add("\r", 1);
        out.add(&record.text[i], 1);
    }
    out.flush();
}

bool take_screen(const Colours& c) {
    const posix::Size s = posix::window_size();
    compose_colours(c);
    posix::install_session();
    taken.store(true);
    std::fflush(stdout);
    Out out;
    // What the window shows goes into the scrollback: the rows down to the
    // cursor's where the terminal tells it (asked on the terminal that the
    // keys come from), no blank rows below; else every row.
    unsigned pushed = s.rows;
    if (s.rows > 0 && isatty(STDIN_FILENO) == 1 && !rows_to_cursor(s.rows, pushed)) pushed = s.rows;
    if (s.rows > 0) push_into_scrollback(out, s.rows, pushed);
    out.add(colours);
    erase_rows(out, s.rows);
    laid_out_rows = s.rows;
    // Now, not with the first prompt: the screen is cleared before anything
    // else shows.
    out.flush();
    // From here on what the dialogue writes is recorded, and its writes
    // survive signals.
    if (isatty(STDOUT_FILENO) == 1) {
        if (std::FILE* recorded = posix::terminal_stream(record_block)) stdout = recorded;
    }
    return true;
}

}  // namespace platform
