// Reading a typed line, and converting its start to a value of one type code.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/platform.hpp"

namespace console::detail {

// A number must end within a line's first number_reach characters.
inline constexpr std::size_t number_reach = 1023;
// The most characters strtod reads past the end of a number before it knows
// that the number ends there: four ("init" after "inf", which "infinity"
// would continue) and the one that decides. Kept beyond number_reach, they
// tell a number that ends at the limit from one that runs past it. Only the
// n-char-sequence of "nan(...)" can be longer, and it changes nothing but
// the payload of the NaN.
inline constexpr std::size_t lookahead = 5;
// How much of a line is kept; the rest is read and dropped.
inline constexpr std::size_t line_keep = number_reach + lookahead;

struct Line {
    char text[line_keep + 1];  // the kept characters, zero-terminated
    std::size_t size;          // their number, up to the first NUL byte
};

// Reads one line of in through the platform (read_line), with prompt shown
// in front of it: written to out, or on a terminal shown by the platform's
// line editor. The line is read whole, however long, and line keeps its
// first line_keep characters; a NUL byte ends its text. Gives what the
// platform found.
platform::Read read_line(std::FILE* in, std::FILE* out, const char* prompt, Line& line);

// Converts the start of line into variable as type code `code` (0 or 2 to 9)
// reads it: the first character for 0, a decimal integer that fits the type
// for 2 to 7, a real for 8 and 9; blanks before a number are skipped and text
// after it is ignored. A number that ends past the line's first
// number_reach characters does not convert. Gives true when something was
// stored.
bool convert_line(const Line& line, int code, void* variable);

}  // namespace console::detail
