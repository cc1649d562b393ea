// The terminal's two libraries, as the platform reaches them: the terminfo
// library (ncurses' libtinfo), which describes a terminal (terminfo.cpp),
// and libedit, the line editor (libedit.hpp). A statically linked program
// has them linked in; a dynamically linked one loads each at its first use,
// which only a terminal brings (the colours are asked for only when
// standard output is a terminal, the editor set up only when standard input
// is one too), so that a program run on files and pipes starts without
// them. Their routines are built in one of two forms: linked, or, where the
// build defines CIRC_LOAD_LIBRARIES, loaded with dlopen by the run-time
// names (sonames) CIRC_TERMINFO_NAME and CIRC_LIBEDIT_NAME, with what this
// file gives.
#pragma once

#ifdef CIRC_LOAD_LIBRARIES
#include <dlfcn.h>

#include <cstring>

namespace platform::posix {

// Opens the library of the run-time name `name` ("libedit.so.2") with all
// its routines bound at once; gives null when it is missing or cannot be
// loaded.
inline void* open_library(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }

// Sets routine to the library's routine of that name; gives false, and
// leaves routine alone, when the library has none.
template <class Routine>
bool take(void* library, const char* name, Routine& routine) {
    void* found = dlsym(library, name);
    if (found == nullptr) return false;
    static_assert(sizeof routine == sizeof found, "a routine's address fits an object's");
    std::memcpy(&routine, &found, sizeof found);
    return true;
}

}  // namespace platform::posix
#endif
