// The terminfo library's routines (libraries.hpp): linked in, or loaded at
// the first call where the build defines CIRC_LOAD_LIBRARIES.
#include "libraries.hpp"
#include "libraries_terminfo.hpp"

#ifdef CIRC_LOAD_LIBRARIES
#include "loader.hpp"
#endif

namespace platform::posix {

namespace {

#ifdef CIRC_LOAD_LIBRARIES
Terminfo routines{};

const Terminfo* load() {
    void* library = open_library(CIRC_TERMINFO_NAME);
    if (library == nullptr) return nullptr;
    if (take(library, "setupterm", routines.setupterm) && take(library, "tigetnum", routines.tigetnum) &&
        take(library, "set_curterm", routines.set_curterm) &&
        take(library, "del_curterm", routines.del_curterm))
        return &routines;
    dlclose(library);
    return nullptr;
}
#else
const Terminfo routines = {::setupterm, ::tigetnum, ::set_curterm, ::del_curterm};

const Terminfo* load() { return &routines; }
#endif

}  // namespace

const Terminfo* terminfo() {
    static const Terminfo* const loaded = load();
    return loaded;
}

}  // namespace platform::posix
