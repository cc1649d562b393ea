// What standard output is, and whether it gets colour.
#include <windows.h>

#include <cstdlib>

#include "platform/platform.hpp"

namespace platform {

// Only a console has a console mode: a file, a pipe and NUL (which the C
// runtime's _isatty takes for a terminal) have none.
bool output_is_terminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Every console of Windows 10 shows colours, and TERM is no Windows
// convention: only NO_COLOR asks for plain text.
bool colour_wanted() {
    if (!output_is_terminal()) return false;
    const char* no_color = std::getenv("NO_COLOR");
    return no_color == nullptr || *no_color == '\0';
}

}  // namespace platform
