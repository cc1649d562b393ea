// The routines of libedit that the line editor calls, linked or loaded
// (loader.hpp).
#pragma once

#include <histedit.h>

namespace platform::posix {

struct Libedit {
    decltype(&::el_init) el_init;
    decltype(&::el_set) el_set;
    decltype(&::el_gets) el_gets;
    decltype(&::el_push) el_push;
    decltype(&::el_resize) el_resize;
    decltype(&::el_cursor) el_cursor;
    decltype(&::el_wline) el_wline;
    decltype(&::el_deletestr) el_deletestr;  // what histedit.h names el_wdeletestr
    decltype(&::history_init) history_init;
    decltype(&::history) history;
};

// libedit's routines, or null when the library cannot be loaded: lines are
// then read from standard input as from any stream. Loaded at most once.
const Libedit* libedit();

}  // namespace platform::posix
