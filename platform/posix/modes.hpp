// The modes of the terminal that lines are read from (termios), kept as the
// program found them and put back wherever the terminal is handed back.
// libedit leaves the terminal in a mode of its own between lines: it sets
// ECHOCTL, ISIG and IEXTEN whatever the user chose, and gives a control
// character that the user disabled (stty intr undef) its default again. The
// shell would find that mode after the program.
#pragma once

namespace platform::posix {

// Notes the modes of standard input, at the first call only. Notes nothing
// when standard input is not a terminal.
void keep_modes();

// Puts the noted modes back on standard input at once, without waiting for
// output to drain (a handler must not wait on a terminal whose output is
// stopped; the modes change no speed or character size, only how later
// bytes are read and written). Does nothing when no modes were noted, or
// when standard input is the controlling terminal and the program is not in
// its foreground: that terminal belongs to the foreground job, and a change
// from the background would stop the program (SIGTTOU). Async-signal-safe;
// leaves errno as it was.
void put_back_modes();

}  // namespace platform::posix
