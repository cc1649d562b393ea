// A line read from a stream, the same on every system: the reader of
// platform::read_line for files, pipes and a console that edits its lines
// itself.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/platform.hpp"

namespace platform::common {

// read_line on a stream: writes prompt to out, flushes out, and reads one
// line of in as read_line describes. Gives ended at once, after the prompt,
// when in's end-of-file or error indicator is already set.
Read read_stream_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
                      std::size_t& length);

}  // namespace platform::common
