// What standard output is, and whether it gets colour.
#include "platform/posix/terminal.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

bool posix::colour_wanted(bool is_terminal, const char* term, const char* no_color) {
    if (!is_terminal) return false;
    if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
    return no_color == nullptr || *no_color == '\0';
}

bool output_is_terminal() { return isatty(STDOUT_FILENO) == 1; }

bool colour_wanted() {
    // The environment is read only for a terminal: a pipe never gets colour.
    return output_is_terminal() && posix::colour_wanted(true, std::getenv("TERM"), std::getenv("NO_COLOR"));
}

}  // namespace platform
