// Handing the terminal back: its own text attributes, restored whenever the
// program ends after scrinit has coloured the screen.
#pragma once

namespace console::detail {

// Arranges that the attributes are reset (SGR 0, without clearing the
// screen, so that what was written stays) at exit and at SIGINT, SIGTERM,
// SIGHUP and SIGQUIT; after a signal the program then ends by that signal,
// so its parent sees the usual status (130 for Ctrl-C). Signals the program
// was started with ignored (nohup) stay ignored.
void restore_at_end();

}  // namespace console::detail
