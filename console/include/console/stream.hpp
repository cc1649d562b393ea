// The console routines over streams the caller chooses. Each behaves as its
// namesake in console.hpp, which passes standard input and output; tests and
// other drivers of a dialogue hand in streams of their own. vin here writes
// its prompt to out and reads the line from in, on a terminal too: the line
// editor is for standard input and output.
#pragma once

#include <cstdint>
#include <cstdio>

#include "console/console.hpp"

namespace console {

std::int8_t cf(const char* descriptor, std::FILE* out);
std::int16_t ndec(const void* value, const char* descriptor, std::FILE* out);
void vpr(const char* label, const void* value, const char* descriptor, std::FILE* out);
void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out);
void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out, Answer& answer);

}  // namespace console
