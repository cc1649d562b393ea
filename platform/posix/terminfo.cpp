// The terminal's description, from the system's terminfo database, through
// the terminfo library: linked in, or loaded at the first call where the
// build defines CIRC_LOAD_LIBRARIES (loader.hpp). A terminal whose library
// cannot be loaded is taken for one without colours.
#include <curses.h>
#include <term.h>

#include "loader.hpp"
#include "terminal.hpp"

namespace platform {

namespace {

// The routines of the terminfo library that are called.
struct Terminfo {
    decltype(&::setupterm) setupterm;
    decltype(&::tigetnum) tigetnum;
    decltype(&::set_curterm) set_curterm;
    decltype(&::del_curterm) del_curterm;
};

#ifdef CIRC_LOAD_LIBRARIES
Terminfo routines{};

const Terminfo* load() {
    void* library = posix::open_library(CIRC_TERMINFO_NAME);
    if (library == nullptr) return nullptr;
    if (posix::take(library, "setupterm", routines.setupterm) &&
        posix::take(library, "tigetnum", routines.tigetnum) &&
        posix::take(library, "set_curterm", routines.set_curterm) &&
        posix::take(library, "del_curterm", routines.del_curterm))
        return &routines;
    dlclose(library);
    return nullptr;
}
#else
const Terminfo routines = {::setupterm, ::tigetnum, ::set_curterm, ::del_curterm};

const Terminfo* load() { return &routines; }
#endif

// The routines, or null when the library cannot be loaded. Loaded at most
// once.
const Terminfo* terminfo() {
    static const Terminfo* const loaded = load();
    return loaded;
}

}  // namespace

int posix::terminal_colours(const char* term) {
    if (term == nullptr || *term == '\0') return 0;
    const Terminfo* t = terminfo();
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
