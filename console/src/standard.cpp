// The routines of console.hpp: their stream forms over standard input and
// standard output.
#include <cstdio>

#include "ask.hpp"
#include "console/console.hpp"
#include "console/stream.hpp"
#include "platform/platform.hpp"
#include "screen.hpp"

namespace console {

void scrinit() {
    if (!platform::colour_wanted()) return;
    // The platform takes the screen and hands it all back at the end;
    // where the terminal takes escape sequences, the colours and the clear
    // are written as into any stream.
    const platform::Colours colours{detail::colours, detail::text_colour, detail::background_colour};
    scrinit(stdout, platform::take_screen(colours) == platform::Screen::by_sequences);
}

std::int8_t cf(const char* descriptor) { return cf(descriptor, stdout); }

std::int16_t ndec(const void* value, const char* descriptor) { return ndec(value, descriptor, stdout); }

void vpr(const char* label, const void* value, const char* descriptor) {
    vpr(label, value, descriptor, stdout);
}

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit) {
    // On a terminal the platform's line editor reads the line, and shows the
    // prompt; elsewhere it is read as from any stream.
    detail::ask(label, variable, descriptor, fallback, unit, stdin, stdout, platform::input_is_editable());
}

bool input_ended() {
    // The line editor reads the terminal itself, past standard input's
    // stream, and keeps its own end; the stream keeps the end of a file or a
    // pipe.
    return platform::input_ended() || std::feof(stdin) != 0 || std::ferror(stdin) != 0;
}

}  // namespace console
