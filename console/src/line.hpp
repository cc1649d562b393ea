// Reading a typed line, and converting its start to a value of one type code.
#pragma once

#include <cstddef>
#include <cstdio>

namespace console::detail {

// How much of a line is kept; the rest is read and dropped.
inline constexpr std::size_t line_keep = 1023;

struct Line {
    char text[line_keep + 1];  // the kept characters, zero-terminated
    std::size_t size;          // their number, up to the first NUL byte
    bool cut;                  // whether characters beyond line_keep were dropped
};

// Reads one line of in, however long, through its line end. A carriage
// return just before the line end (or the end of input) belongs to the line
// end; a NUL byte ends the line's text. Gives false, with an empty line, when
// the input has ended (or fails) before any character of a new line.
bool read_line(std::FILE* in, Line& line);

// Converts the start of line into variable as type code `code` (0 or 2 to 9)
// reads it: the first character for 0, a decimal integer that fits the type
// for 2 to 7, a real for 8 and 9; blanks before a number are skipped and text
// after it is ignored. A number that runs into the cut end of a long line
// does not convert. Gives true when something was stored.
bool convert_line(const Line& line, int code, void* variable);

}  // namespace console::detail
