// The routines of the terminfo library that the platform calls
// (libraries.hpp): the terminal's description, read from its database.
#pragma once

#include <curses.h>
#include <term.h>

namespace platform::posix {

struct Terminfo {
    decltype(&::setupterm) setupterm;
    decltype(&::tigetnum) tigetnum;
    decltype(&::set_curterm) set_curterm;
    decltype(&::del_curterm) del_curterm;
};

}  // namespace platform::posix
