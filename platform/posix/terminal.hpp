// The rule that decides colour on a POSIX terminal, apart from where its
// facts come from, so that it can be tested with any facts.
#pragma once

namespace platform::posix {

// Colour only on a terminal whose TERM is set and not "dumb", and only when
// NO_COLOR is unset or empty. term and no_color are the variables' values,
// null when unset.
bool colour_wanted(bool is_terminal, const char* term, const char* no_color);

}  // namespace platform::posix
