// What standard output is, and whether it gets colour.
#include "terminal.hpp"

#include <unistd.h>

#include <cstdlib>

#include "platform/platform.hpp"

namespace platform {

bool posix::colour_wanted(bool is_terminal, int colours, const char* no_color) {
    if (!is_terminal) return false;
    if (no_color != nullptr && *no_color != '\0') return false;
    return colours >= colours_needed;
}

bool output_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

bool colour_wanted() {
    // The environment and the database are read only for a terminal: a pipe
    // never gets colour. NO_COLOR is asked first, as it costs nothing.
    if (!output_is_terminal()) return false;
    const char* no_color = std::getenv("NO_COLOR");
    if (!posix::colour_wanted(true, posix::colours_needed, no_color)) return false;
    return posix::colour_wanted(true, posix::terminal_colours(std::getenv("TERM")), no_color);
}

}  // namespace platform
