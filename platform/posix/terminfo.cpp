// The terminal's description, from the system's terminfo database.
#include <curses.h>
#include <term.h>

#include "terminal.hpp"

namespace platform {

int posix::terminal_colours(const char* term) {
    if (term == nullptr || *term == '\0') return 0;
    // With a place for its verdict, setupterm neither writes a message nor
    // ends the program on a type the database does not know. The file
    // descriptor only tells it where to ask for the size, which is not used.
    int verdict = 0;
    TERMINAL* previous = cur_term;
    if (setupterm(term, -1, &verdict) != OK || verdict != 1) return 0;
    const int colours = tigetnum("colors");  // -1 when absent, -2 when not a number
    // The entry is not needed again: the line editor reads its own.
    del_curterm(cur_term);
    set_curterm(previous);
    return colours > 0 ? colours : 0;
}

}  // namespace platform
