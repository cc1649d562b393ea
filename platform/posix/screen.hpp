// The taken screen on POSIX, for the line editors: the record of what the
// dialogue wrote, and the window drawn again from it.
#pragma once

#include <cstddef>

namespace platform::posix {

// Adds bytes to the record of the dialogue, as if written: what the
// terminal showed of a line read (echoed by the terminal or drawn by the
// editor, not through standard output), and its line end.
void record_written(const char* bytes, std::size_t size);

// Draws the whole window again in the dialogue's colours, after a continue
// (push_old: what the window shows, the shell's lines of the meanwhile
// among them, first goes into the scrollback, by line feeds on its last row),
// a resize or Ctrl-L: every row is cleared in the colours (never the
// scrollback), then the end of what the dialogue wrote is written again, as
// much as fits above `reserved` rows that the caller's prompt and line will
// take. The cursor ends where the record ends. Nothing when the screen is not
// taken. Flushes standard output first. Main line only.
void repaint(bool push_old, unsigned reserved);

}  // namespace platform::posix
