// A web page's module has no terminal: its standard output goes to the
// browser's console log, which shows neither colours nor a cleared screen.
#include "platform/platform.hpp"

namespace platform {

bool output_is_terminal() { return false; }

bool colour_wanted() { return false; }

// Never called, as colour_wanted is false; a screen that is not there is
// not taken.
bool take_screen(const Colours&) { return false; }

}  // namespace platform
