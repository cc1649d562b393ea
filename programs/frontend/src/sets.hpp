// One line of a file of sets, read: its fields, their numbers, or what is
// wrong with it.
#pragma once

#include <cstddef>

#include "frontend/family.hpp"

namespace frontend {

// The longest line taken, without its line end; a longer one is not a set.
inline constexpr std::size_t line_room = 4096;

// What a line is.
enum class LineKind {
    skipped,  // blank (spaces and tabs only) or a comment: its first other character is '#'
    header,   // names of columns: no field is a number (only a file's first line of another kind)
    set,      // value_count numbers: values holds them
    problem,  // not a set: problem says why
};

// A line taken apart. Fields are separated by runs of blanks (spaces,
// tabs); in a line that holds a comma, by commas alone, with blanks around
// each field dropped, so that a decimal comma ("1,5 2,5") is never taken for
// a separator without a word: the field "5 2" is no number, and the problem
// says how commas are read.
struct Line {
    LineKind kind = LineKind::skipped;
    int field_count = 0;                   // the fields of the line, all of them
    const char* fields[most_values] = {};  // the first value_count of them, as read
    std::size_t lengths[most_values] = {};
    double values[most_values] = {};
    char problem[160] = {};  // "field 3 is not a number: 'o.5'"
};

// Reads text[0, length), one line without its line end (a carriage return
// at its end is part of the line end and dropped here; a byte order mark is
// the caller's). may_be_header: the file has had no line but blank ones and
// comments. Every field of line points into text.
void read_line(const char* text, std::size_t length, int value_count, bool may_be_header, Line& line);

}  // namespace frontend
