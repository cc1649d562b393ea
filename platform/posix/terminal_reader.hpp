// The reader of lines typed at a terminal, behind read_line: libedit
// (editor.cpp) or, in a build without it, the terminal's own line discipline
// (line_discipline.cpp). read.cpp asks it and keeps the end of input.
#pragma once

#include <cstddef>

#include "platform/platform.hpp"

namespace platform::posix {

// Whether lines of standard input are read at the terminal: standard input
// and standard output are both terminals and the reader could be set up
// there (not where libedit cannot be loaded). Decided at the first call,
// which sets the reader up, and kept.
bool terminal_is_read();

// Reads one line at the terminal, prompt in front of it, as read_line
// describes; called only while terminal_is_read and the input has not
// ended. At the end of input (or a failure) the prompt's line is ended.
Read read_terminal_line(const char* prompt, char* text, std::size_t room, std::size_t& length);

// A prompt that the end of input answers without a read: written in the
// screen's colours, and its line ended (read.cpp).
void prompt_at_the_end(const char* prompt);

}  // namespace platform::posix
