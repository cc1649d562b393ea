/*
 * Takes one line of a file of sets apart and decides whether it is skipped, a header, a set or a
 * problem. read_line drops blank lines and comments first, then lets for_each_field cut the rest
 * at commas or blanks while its callback stores and counts the fields. The kind follows from those
 * counts, and a problem gets its message here.
 */
#include "sets.hpp"

#include <cstdio>
#include <cstring>

#include "number.hpp"
#include "records.hpp"

namespace frontend {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// What a problem adds when the line's commas may be decimal commas.
constexpr const char* comma_note = " (a line with commas is split at them; the decimal point is '.')";

// Calls each(first, last) for every field of text[0, length), as Line
// tells; stops early when each gives false.
template <class Each>
void for_each_field(const char* text, std::size_t length, bool commas, Each each) {
    const char* p = text;
    const char* end = text + length;
    if (!commas) {
        for (;;) {
            while (p < end && is_blank(*p)) ++p;
            if (p == end) return;
            const char* first = p;
            while (p < end && !is_blank(*p)) ++p;
            if (!each(first, p)) return;
        }
    }
    for (;;) {
        // At the end of the text the search covers zero bytes and finds nothing, so "1," still
        // gives a second, empty field and "1,,2" gives three.
        const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
        const char* stop = comma != nullptr ? comma : end;
        const char* first = p;
        const char* last = stop;
        while (first < last && is_blank(*first)) ++first;
        while (last > first && is_blank(last[-1])) --last;
        if (!each(first, last) || comma == nullptr) return;
        p = comma + 1;
    }
}

}  // namespace

void read_line(const char* text, std::size_t length, int value_count, bool may_be_header, Line& line) {
    line.kind = LineKind::skipped;
    line.field_count = 0;
    line.problem[0] = '\0';
    // Done before the blank test, so that a line holding just a carriage return counts as blank.
    if (length > 0 && text[length - 1] == '\r') --length;
    std::size_t start = 0;
    while (start < length && is_blank(text[start])) ++start;
    if (start == length || text[start] == '#') return;

    const bool commas = std::memchr(text, ',', length) != nullptr;
    int numbers = 0;  // fields among the first value_count that are numbers
    int bad = 0;      // the first of them that is not, from 1; 0 for none
    int count = 0;
    for_each_field(text, length, commas, [&](const char* first, const char* last) {
        if (count < value_count) {
            line.fields[count] = first;
            line.lengths[count] = static_cast<std::size_t>(last - first);
            // value_count must not exceed most_values, the size of these arrays.
            if (read_number(first, last, line.values[count])) {
                ++numbers;
            } else if (bad == 0) {
                bad = count + 1;
            }
        } else if (may_be_header && numbers == 0) {
            // Fields past value_count are not stored, but a number among them still rules out a
            // header: with value_count 3, "a b c 5" is a problem with 4 values.
            double v = 0.0;
            if (read_number(first, last, v)) ++numbers;
        }
        ++count;
        return true;
    });
    line.field_count = count;
    if (may_be_header && numbers == 0) {
        line.kind = LineKind::header;
        return;
    }
    // Stays in force for the early returns below.
    line.kind = LineKind::problem;
    // Tested before bad, so "3 4mm" with three values needed is reported for its count, not for
    // '4mm'.
    if (count != value_count) {
        std::snprintf(line.problem, sizeof line.problem, "%d values are needed, not %d%s", value_count, count,
                      commas ? comma_note : "");
        return;
    }
    if (bad != 0) {
        const char* field = line.fields[bad - 1];
        const std::size_t n = line.lengths[bad - 1];
        // Happens just in lines with commas, since a field between blanks has at least one
        // character.
        if (n == 0) {
            std::snprintf(line.problem, sizeof line.problem, "field %d is empty%s", bad,
                          commas ? comma_note : "");
            return;
        }
        char shown[48];
        shown_field(field, n, shown, sizeof shown);
        // A blank inside a field hints at decimal commas: "1,5 2,5 3" splits into "1", "5 2" and
        // "5 3", and field 2 gets the note.
        const bool inner_blank =
            commas && (std::memchr(field, ' ', n) != nullptr || std::memchr(field, '\t', n));
        std::snprintf(line.problem, sizeof line.problem, "field %d is not a number: '%s'%s", bad, shown,
                      inner_blank ? comma_note : "");
        return;
    }
    line.kind = LineKind::set;
}

}  // namespace frontend
