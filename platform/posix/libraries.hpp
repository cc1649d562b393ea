// The terminal's two libraries, as the platform calls them: the terminfo
// library (ncurses' libtinfo), which describes a terminal, and libedit, the
// line editor. A statically linked program has them linked in; a dynamically
// linked one loads each at its first use, which only a terminal brings (the
// colours are asked for only when standard output is a terminal, the editor
// set up only when standard input is one too), so that a program run on
// files and pipes starts without them. terminfo_library.cpp and
// libedit_library.cpp are built in one of two forms: linked, or, with
// CIRC_LOAD_LIBRARIES defined, loaded with dlopen by the run-time names
// (sonames) CIRC_TERMINFO_NAME and CIRC_LIBEDIT_NAME.
#pragma once

namespace platform::posix {

struct Terminfo;
struct Libedit;

// The terminfo library's routines (libraries_terminfo.hpp), or null when it
// cannot be loaded: no terminal is then known to show colours. Loaded at
// most once.
const Terminfo* terminfo();

// libedit's routines (libraries_libedit.hpp), or null when it cannot be
// loaded: lines are then read from standard input as from any stream.
// Loaded at most once.
const Libedit* libedit();

}  // namespace platform::posix
