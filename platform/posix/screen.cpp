// The screen taken on a POSIX terminal: what it showed moved into the
// scrollback, the window's size left as the user chose it, standard output
// recorded so that the window can be drawn again whole, and everything
// handed back at every end (session.cpp).
#include "screen.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"
#include "record.hpp"
#include "session.hpp"
#include "stream.hpp"

namespace platform {

namespace {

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

// Line feeds on the last row scroll every row of the window, the blank ones
// below the text too, into the scrollback, as it stood.
void push_into_scrollback(Out& out, unsigned rows) {
    out.add("\x1b[");
    out.add(rows);
    out.add("H");
    for (unsigned row = 0; row < rows; ++row) out.add("\n", 1);
}

}  // namespace

void posix::record_written(const char* bytes, std::size_t size) {
    if (screen_is_taken()) record_add(record, bytes, size);
}

void posix::repaint(bool push_old, unsigned reserved) {
    if (!screen_is_taken()) return;
    std::fflush(stdout);
    const Size s = window_size();
    Out out;
    if (push_old && s.rows > 0) {
        out.add("\x1b[0m");
        push_into_scrollback(out, s.rows);
    }
    out.add(screen_colours());
    out.add("\x1b[2J\x1b[H");  // every cell in the colours, the cursor top left; the scrollback stays
    const unsigned rows = s.rows > reserved ? s.rows - reserved : 0;
    // Whole lines, each ended as the terminal's own output processing would,
    // whatever mode the terminal is in.
    for (std::size_t i = record_tail(record, rows, s.columns); i < record.size; ++i) {
        if (record.text[i] == '\n') out.add("\r", 1);
        out.add(&record.text[i], 1);
    }
    out.flush();
}

Screen take_screen(const Colours& colours) {
    const posix::Size s = posix::window_size();
    posix::publish_screen(colours.sequence);
    if (s.rows > 0) {
        Out out;
        push_into_scrollback(out, s.rows);
        std::fflush(stdout);
        out.flush();
    }
    // From here on what the dialogue writes is recorded, and its writes
    // survive signals.
    if (isatty(STDOUT_FILENO) == 1) {
        std::fflush(stdout);
        if (std::FILE* recorded = posix::terminal_stream(record_block)) stdout = recorded;
    }
    return Screen::by_sequences;
}

}  // namespace platform
