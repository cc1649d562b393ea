// A temporary file for a test, which the test can rely on.
#pragma once

#include <cstdio>
#include <string>

namespace circ::testing {

// A new empty file opened for reading and writing in binary mode, deleted
// when it is closed (or when the test program ends). Throws
// std::runtime_error, with the system's reason, when the system gives none,
// so that the test fails there and says why instead of writing through a
// null stream.
std::FILE* temporary_file();

// Everything in f, from its start: what a test wrote to it, or what a
// program the test ran wrote there.
std::string contents(std::FILE* f);

}  // namespace circ::testing
