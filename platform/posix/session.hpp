// The terminal session on POSIX: everything that the signal handlers read
// and write, the one installer of those handlers, and what the main line
// asks of them. The line editor (with or without libedit) and the screen
// use it; it needs neither libedit nor terminfo.
#pragma once

#include <cstddef>

namespace platform::posix {

// Notes the modes of standard input (termios), at the first call only, to be
// put back at every hand-back. Notes nothing when standard input is not a
// terminal. Call before anything changes them (the line editor).
void keep_modes();

// Installs, at the first call only, what hands the terminal back at every
// end of the program (exit, SIGINT, SIGTERM, SIGHUP, SIGQUIT) and on suspend
// (SIGTSTP), and takes it again on continue (SIGCONT), and notes resizes
// (SIGWINCH). A signal the program was started with ignored stays ignored.
// Every handler is installed with SA_RESTART, so that a write or a read that
// a signal interrupts goes on where it stopped.
void install_session();

// Writes size bytes to descriptor fd, again after an interruption and on
// from where a partial write stopped. Gives 0, or the errno of a write that
// failed. Async-signal-safe; leaves errno as it was.
int write_all(int fd, const char* text, std::size_t size);

// Hands the terminal back now, from the main line, as at the end of the
// program: the modes as found and, where the screen was taken, its own
// attributes from the cursor on. Later hand-backs write nothing more.
void hand_back_now();

// What a line editor tells the handlers while it reads: whether it reads,
// and the bytes of the line that stand right of the cursor (at most
// line_rest_max; more are left out), which a hand-back writes again first so
// that the cursor moves past them and nothing typed is erased.
inline constexpr std::size_t line_rest_max = 1024;
void set_reading(bool reading);
void set_line_rest(const char* bytes, std::size_t size);

// What happened while the main line waited for input.
// Neither: standard input has something to read (or has ended).
struct Events {
    bool continued;  // the program was continued after a stop
    bool resized;    // the window changed its size
};

// Waits until standard input can be read or a continue or a resize has come
// since the last call, and tells which. (The continue handler has already
// given the terminal back the modes it had when the program stopped, a line
// editor's own among them, and the dialogue's colours.)
Events wait_for_input();

// The window's size; 0 x 0 when the terminal tells none.
struct Size {
    unsigned short rows;
    unsigned short columns;
};
Size window_size();

}  // namespace platform::posix
