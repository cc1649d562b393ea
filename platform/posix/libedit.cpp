// libedit's routines (libedit.hpp): linked in, or loaded at the first call
// where the build defines CIRC_LOAD_LIBRARIES.
#include "libedit.hpp"

#include "loader.hpp"

namespace platform::posix {

namespace {

#ifdef CIRC_LOAD_LIBRARIES
// Filled by load() and reached outside this file only through the pointer libedit() gives, so a
// half-filled table is never handed out.
Libedit routines{};

const Libedit* load() {
    void* library = open_library(CIRC_LIBEDIT_NAME);
    if (library == nullptr) return nullptr;
    Libedit& r = routines;
    // The first name not found ends the chain. On success the library stays open, since these
    // pointers lead into it.
    if (take(library, "el_init", r.el_init) && take(library, "el_set", r.el_set) &&
        take(library, "el_gets", r.el_gets) && take(library, "el_push", r.el_push) &&
        take(library, "el_resize", r.el_resize) && take(library, "el_cursor", r.el_cursor) &&
        take(library, "el_wline", r.el_wline) && take(library, "el_deletestr", r.el_deletestr) &&
        take(library, "history_init", r.history_init) && take(library, "history", r.history))
        return &routines;
    // Pointers already taken may dangle after this, so null is returned instead of the table.
    dlclose(library);
    return nullptr;
}
#else
// Filled by position: the order must match the members of Libedit.
const Libedit routines = {::el_init,   ::el_set,   ::el_gets,      ::el_push,      ::el_resize,
                          ::el_cursor, ::el_wline, ::el_deletestr, ::history_init, ::history};

const Libedit* load() { return &routines; }
#endif

}  // namespace

const Libedit* libedit() {
    // Initialised once, even with several threads calling; a null result is kept too, so a failed
    // load is not retried.
    static const Libedit* const loaded = load();
    return loaded;
}

}  // namespace platform::posix
