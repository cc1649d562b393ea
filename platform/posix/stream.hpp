// Standard output on a terminal as a stream of the platform's own, whose
// writes survive signals and are seen by the record of the dialogue.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform::posix {

// A stream that writes to standard output's descriptor through write_all
// (again after an interruption, on from where a partial write stopped), and
// hands every block it writes to `seen` first, unless that is null. A write
// fails, and sets the stream's error, only when the system refuses it; the
// errno it gave is kept (last_write_error). Line buffered, in a buffer of
// its own. Null when the system has no such streams.
std::FILE* terminal_stream(void (*seen)(const char* bytes, std::size_t size));

// The errno of the last write of such a stream that failed; 0 when none did.
int last_write_error();

}  // namespace platform::posix
