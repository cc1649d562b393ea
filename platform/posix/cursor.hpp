// Where the terminal's cursor stands, asked of the terminal itself, and the
// keys that arrive while its answer is awaited, kept for the line readers.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform::posix {

// Asks the terminal on standard output where its cursor stands (DSR 6, "CSI 6
// n") and reads the answer (CPR, "CSI row ; column R") from standard input,
// waiting for it at most answer_wait_ms. Every other byte read meanwhile
// (keys typed ahead, a paste) is kept, in order, for read_typed; an answer
// that comes after the wait is taken out of the input when it arrives.
// Asks nothing where standard input echoes or gathers lines (its usual
// mode, not a line editor's). Gives whether the terminal answered, and its
// row and column, each counted from 1.
inline constexpr int answer_wait_ms = 1000;
bool ask_cursor(unsigned& row, unsigned& column);

// Reads up to size bytes of standard input, as read(2) does: first those
// kept by ask_cursor, else one read(2) of the descriptor, from which a
// late answer is taken out (when nothing else is left, -1 with EAGAIN).
ssize_t read_typed(char* bytes, std::size_t size);

// Whether bytes are kept, which read_typed gives without waiting.
bool typed_kept();

}  // namespace platform::posix
