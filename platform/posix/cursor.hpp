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
// that comes after the wait is taken out of the input when it arrives. In
// the terminal's usual mode, which would echo the answer and hold it until
// a line end, the mode is changed for the question and put back (from the
// foreground only, and not while an end of input waits alone, which only a
// read in that mode takes); an end of input that waited behind typed lines
// is kept after them. Gives whether the terminal answered, and its row and
// column, each counted from 1.
inline constexpr int answer_wait_ms = 1000;
bool ask_cursor(unsigned& row, unsigned& column);

// Reads up to size bytes of standard input, as read(2) does: first those
// kept by ask_cursor, then 0 where an end of input was kept after them, else
// one read(2) of the descriptor, from which a late answer is taken out (when
// nothing else is left, -1 with EAGAIN).
ssize_t read_typed(char* bytes, std::size_t size);

// Whether bytes (or an end) are kept, which read_typed gives without waiting.
bool typed_kept();

}  // namespace platform::posix
