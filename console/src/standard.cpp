// The routines of console.hpp: their stream forms over standard input and
// standard output.
#include <cstdlib>

#include <unistd.h>

#include "console/console.hpp"
#include "console/src/restore.hpp"
#include "console/stream.hpp"

namespace console {

void scrinit() {
    // The environment is read only for a terminal: a pipe never gets colour.
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    const bool colour = terminal && colour_wanted(terminal, std::getenv("TERM"), std::getenv("NO_COLOR"));
    if (colour) detail::restore_at_end();
    scrinit(stdout, colour);
}

std::int8_t cf(const char* descriptor) { return cf(descriptor, stdout); }

std::int16_t ndec(const void* value, const char* descriptor) { return ndec(value, descriptor, stdout); }

void vpr(const char* label, const void* value, const char* descriptor) { vpr(label, value, descriptor, stdout); }

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit) {
    vin(label, variable, descriptor, fallback, unit, stdin, stdout);
}

}  // namespace console
