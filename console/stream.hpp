// The console routines over streams the caller chooses. Each behaves as its
// namesake in console.hpp, which passes standard input and output; tests and
// other drivers of a dialogue hand in streams of their own.
#pragma once

#include <cstdint>
#include <cstdio>

namespace console {

// Whether scrinit should colour the screen: only on a terminal whose TERM is
// set and not "dumb", and when NO_COLOR is unset or empty.
bool colour_wanted(bool is_terminal, const char* term, const char* no_color);

// Writes the screen set-up sequences to out when colour is true, else nothing.
void scrinit(std::FILE* out, bool colour);

std::int8_t cf(const char* descriptor, std::FILE* out);
std::int16_t ndec(const void* value, const char* descriptor, std::FILE* out);
void vpr(const char* label, const void* value, const char* descriptor, std::FILE* out);
void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out);

}  // namespace console
