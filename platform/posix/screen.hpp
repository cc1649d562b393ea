// The taken screen on POSIX: its state, the one writer of its control
// sequences, the record of what the dialogue wrote, and the window drawn
// again from it. The line readers and the session's handlers ask it.
#pragma once

#include <cstddef>

namespace platform::posix {

// Whether the screen is taken (take_screen) and not yet handed back for
// good (screen_handed_back_for_good). Async-signal-safe.
bool screen_is_taken();

// The dialogue's colours as their SGR sequence while the screen is taken,
// for a line editor that shows them in its prompt; empty otherwise.
const char* colour_sequence();

// Writes the colours to standard output's stream, where the screen is
// taken: in front of a prompt, in case something changed the attributes.
// Main line only.
void write_colours();

// For the session's handlers, async-signal-safe (write(2) only), nothing
// where the screen is not taken: the colours again on continue; at a
// hand-back the terminal's own attributes (SGR 0) and the rest of the screen
// erased in them (CSI J).
void write_colours_again();
void write_own_attributes();

// After the final hand-back from the main line: no later end hands a screen
// back again.
void screen_handed_back_for_good();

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
