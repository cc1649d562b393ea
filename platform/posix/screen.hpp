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
// erased in them (CSI J); with end_line, the dialogue's line ended between
// the two, so that what the shell writes next (its "Terminated") stands on
// a line of its own.
void write_colours_again();
void write_own_attributes(bool end_line);

// After the final hand-back from the main line: no later end hands a screen
// back again.
void screen_handed_back_for_good();

// Adds bytes to the record of the dialogue, as if written: what the
// terminal showed of a line read (echoed by the terminal or drawn by the
// editor, not through standard output), and its line end.
void record_written(const char* bytes, std::size_t size);

// Why the window is drawn again.
enum class Repaint {
    continued,  // after a stop: what the window shows, the shell's lines among them, goes into the scrollback
                // first
    resized,    // the window's size changed: rows the terminal pulled back from the scrollback go back there
                // first
    requested,  // Ctrl-L
};

// Draws the whole window again in the dialogue's colours: after a continue,
// the rows down to the cursor's (as the terminal tells it, ask_cursor_row;
// else every row) first go into the scrollback, by line feeds on the last
// row; after a resize to more rows, the rows above the dialogue's, which a
// terminal that pulls saved lines back onto a taller window shows there, go
// back into the scrollback the same way (the cursor's row, told by the
// terminal, against the rows the dialogue takes down to the cursor, where
// cursor_columns are what stands left of the cursor after the record).
// Then every row is erased in the colours, one by one (never the
// scrollback, and no erase of the whole screen, which tmux would move into
// its history), and the end of what the dialogue wrote is written again, as
// much as fits above `reserved` rows that the caller's prompt and line will
// take. The cursor ends where the record ends. Nothing when the screen is not
// taken. Flushes standard output first. Main line only, while the terminal is
// in a line reader's mode (no echo, no gathering of lines).
void repaint(Repaint why, unsigned reserved, std::size_t cursor_columns);

}  // namespace platform::posix
