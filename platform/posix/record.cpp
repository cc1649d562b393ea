/*
 * Keeps terminal output as plain text in a fixed buffer and measures it in window rows. Appending
 * filters bytes through an escape state held in the record, so a control sequence split between
 * two calls is still left out. One row count walks the lines backwards to find what fits, the
 * other forwards to find what is used, and both rest on the same width measure. An offset they
 * work with goes stale once a later append drops the older half.
 */
#include "record.hpp"

#include <cstring>

namespace platform::posix {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t display_width(const char* text, std::size_t size) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            // From column 3 a tab moves to 8, and from 8 to 16, so it always advances.
            width = (width / 8 + 1) * 8;
        } else if (c >= 0x20 && c != 0x7F && !continuation(c)) {
            ++width;
        }
    }
    return width;
}

void record_add(Record& r, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (r.escape == 1) {
            r.escape = c == '[' ? 2 : 0;
            continue;
        }
        if (r.escape == 2) {
            if (c >= 0x40 && c <= 0x7E) r.escape = 0;  // the final byte
            continue;
        }
        if (c == 0x1B) {
            r.escape = 1;
            continue;
        }
        if (c < 0x20 && c != '\n' && c != '\t') continue;
        if (r.size == Record::capacity) {
            // The older half goes, up to the line end after it where there
            // is one, so that the record begins with a whole line.
            std::size_t drop = Record::capacity / 2;
            // Without a line end past the middle exactly half goes; when the only one is the last
            // byte, drop equals size and the record empties.
            const void* end = std::memchr(r.text + drop, '\n', r.size - drop);
            if (end != nullptr) drop = static_cast<std::size_t>(static_cast<const char*>(end) - r.text) + 1;
            std::memmove(r.text, r.text + drop, r.size - drop);
            r.size -= drop;
            r.dropped = true;
        }
        r.text[r.size++] = static_cast<char>(c);
    }
}

std::size_t record_tail(const Record& r, unsigned rows, unsigned columns) {
    if (columns == 0) columns = 1;
    std::size_t start = r.size;
    std::size_t end = r.size;  // the end of the line looked at, its line end excluded
    unsigned used = 0;
    while (r.size > 0) {
        std::size_t begin = end;
        while (begin > 0 && r.text[begin - 1] != '\n') --begin;
        // After a last line end there is no line, and no row is taken.
        if (end != r.size || begin != end) {
            const std::size_t width = display_width(r.text + begin, end - begin);
            const unsigned need = width == 0 ? 1u : static_cast<unsigned>((width + columns - 1) / columns);
            // Leaves before start moves, so no line is split: a last line too tall by itself gives
            // r.size, an empty tail.
            if (used + need > rows) break;
            used += need;
        }
        start = begin;
        if (begin == 0) break;
        end = begin - 1;
    }
    return start;
}

unsigned rows_to_end(const Record& r, std::size_t from, unsigned columns, std::size_t extra) {
    if (columns == 0) columns = 1;
    unsigned rows = 0;
    std::size_t begin = from < r.size ? from : r.size;
    for (;;) {
        const void* found = std::memchr(r.text + begin, '\n', r.size - begin);
        if (found == nullptr) break;
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(found) - r.text);
        const std::size_t width = display_width(r.text + begin, end - begin);
        rows += width == 0 ? 1u : static_cast<unsigned>((width + columns - 1) / columns);
        begin = end + 1;
    }
    // With 80 columns, a last text 80 wide gives 80 / 80 + 1 = 2 rows, where a finished line of
    // that width takes 1.
    const std::size_t last = display_width(r.text + begin, r.size - begin) + extra;
    return rows + static_cast<unsigned>(last / columns) + 1;
}

}  // namespace platform::posix
