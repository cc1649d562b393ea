// A bounded record of what the dialogue wrote to the terminal, from which
// the window is drawn again after a suspend, a resize or Ctrl-L. Plain text
// and line ends only: control sequences are left out, as the repaint gives
// the colours itself. When it is full, its older half goes.
#pragma once

#include <cstddef>

namespace platform::posix {

struct Record {
    static constexpr std::size_t capacity = 16384;
    char text[capacity];
    std::size_t size;
    int escape;    // where the last bytes left a control sequence: 0 none, 1 after ESC, 2 inside CSI
    bool dropped;  // an older half has gone: the record no longer begins with the first line written
};

// Appends bytes as written: an ESC and the sequence it begins (CSI up to
// its final byte, or the one character after ESC) and every other control
// character but the line end and the tab are left out. Keeps the newest
// bytes; when they would not fit, the older half of the record (up to a
// line end) is dropped first.
void record_add(Record& record, const char* bytes, std::size_t size);

// Where the part of the record begins that fits into `rows` rows of a window
// `columns` wide, taking whole lines from the end (a line of w columns takes
// w / columns rows, rounded up, and at least one; the text after the last
// line end, if any, is a line too). Gives an offset into record.text.
std::size_t record_tail(const Record& record, unsigned rows, unsigned columns);

// The rows that the record takes from `from` (the start of a line) to its
// end, the row of the cursor that stands after it included: a line of w
// columns takes w / columns rows, rounded up, and at least one; the text
// after the last line end, `extra` columns wider (what stands left of the
// cursor there, not yet recorded), takes its columns / columns rows,
// rounded down, and one more, the cursor's.
unsigned rows_to_end(const Record& record, std::size_t from, unsigned columns, std::size_t extra);

// The columns that text takes on the screen: one for every character that
// is not a control character (a UTF-8 sequence counts once), a tab up to
// the next multiple of 8.
std::size_t display_width(const char* text, std::size_t size);

}  // namespace platform::posix
