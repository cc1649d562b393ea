/*
 * Groups digits in place: one leftward scan finds the reference point, a second steps left by
 * threes and inserts the commas.
 */
#include "numtext/numtext.hpp"

#include <cstring>

namespace numtext {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void group_thousands(char* text, std::size_t& size, std::size_t region) {
    std::size_t ref = region;
    while (ref > 0 && text[ref - 1] != '.') --ref;
    if (ref > 0) {
        --ref;  // the last '.'
    } else {
        ref = region;
        while (ref > 0 && !is_digit(text[ref - 1])) --ref;
        if (ref == 0) return;  // no digit: nothing to group
    }
    for (std::size_t place = ref; place > 3;) {
        place -= 3;
        if (!is_digit(text[place - 1])) continue;
        // Only text from place onwards moves, so places still to visit keep their index; a
        // terminating zero is not moved, size alone marks the end.
        std::memmove(text + place + 1, text + place, size - place);
        text[place] = ',';
        ++size;
    }
}

}  // namespace numtext
