// The terminal's description, from the system's terminfo database, through
// the terminfo library (libraries.hpp); a terminal whose library cannot be
// loaded is taken for one without colours.
#include "libraries.hpp"
#include "libraries_terminfo.hpp"
#include "terminal.hpp"

namespace platform {

int posix::terminal_colours(const char* term) {
    if (term == nullptr || *term == '\0') return 0;
    const posix::Terminfo* t = posix::terminfo();
    if (t == nullptr) return 0;
    // With a place for its verdict, setupterm neither writes a message nor
    // ends the program on a type the database does not know. The file
    // descriptor only tells it where to ask for the size, which is not used.
    // The entry is not needed again (the line editor reads its own): the
    // one in force before is put back, and the new one freed.
    int verdict = 0;
    TERMINAL* const previous = t->set_curterm(nullptr);
    if (t->setupterm(term, -1, &verdict) != OK || verdict != 1) {
        t->set_curterm(previous);
        return 0;
    }
    const int colours = t->tigetnum("colors");  // -1 when absent, -2 when not a number
    t->del_curterm(t->set_curterm(previous));
    return colours > 0 ? colours : 0;
}

}  // namespace platform
