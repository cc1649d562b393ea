// The routines of console.hpp: their stream forms over standard input and
// standard output.
#include <cstdio>

#include "ask.hpp"
#include "console/console.hpp"
#include "console/stream.hpp"
#include "platform/platform.hpp"

namespace console {

namespace {

// The dialogue's colours, as PC colour numbers: bright yellow on green.
constexpr unsigned char text_colour = 14;
constexpr unsigned char background_colour = 2;

}  // namespace

void scrinit() {
    // The platform takes the screen, colours and clears it, and hands it all
    // back at the end.
    if (platform::colour_wanted()) platform::take_screen({text_colour, background_colour});
}

std::int8_t cf(const char* descriptor) { return cf(descriptor, stdout); }

std::int16_t ndec(const void* value, const char* descriptor) { return ndec(value, descriptor, stdout); }

void vpr(const char* label, const void* value, const char* descriptor) {
    vpr(label, value, descriptor, stdout);
}

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         Answer& answer) {
    detail::ask(label, variable, descriptor, fallback, unit, stdin, stdout, answer);
}

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit) {
    Answer ignored;
    detail::ask(label, variable, descriptor, fallback, unit, stdin, stdout, ignored);
}

}  // namespace console
