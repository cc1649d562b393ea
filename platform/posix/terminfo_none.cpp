// The terminal's description on a POSIX system built without the terminfo
// library: no terminal is known to show colours, so the dialogue writes its
// texts alone, as on a terminal whose entry gives none.
#include "terminal.hpp"

namespace platform {

int posix::terminal_colours(const char*) { return 0; }

}  // namespace platform
