// vin, with the choice of where its line comes from.
#pragma once

#include <cstdio>

namespace console::detail {

// vin as console.hpp and stream.hpp describe it. With edited false the
// prompt is written to out and the line read from in. With edited true (in
// and out are then standard input and output, a terminal) the prompt goes
// to the platform's line editor, which shows it in front of the line and
// again whenever it redraws it, and the line is read through it; what is
// shown and stored is the same. Messages are written to out in both.
void ask(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out, bool edited);

}  // namespace console::detail
