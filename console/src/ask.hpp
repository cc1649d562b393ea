// vin, with the choice of where its line comes from.
#pragma once

#include <cstdio>

#include "console/console.hpp"

namespace console::detail {

// vin as console.hpp and stream.hpp describe it, answer telling how the
// variable got its value. The line is read from in through the platform,
// which writes the prompt to out first or, where in and out are standard
// input and output on a terminal, shows it through its line editor in front
// of the line; what is shown and stored is the same. Messages are written to
// out.
void ask(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out, Answer& answer);

}  // namespace console::detail
