// Loading a library of the system while the program runs (libraries.hpp).
#pragma once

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
