// Many sets at once: the values of one set given on the command line, and
// files of sets (--batch), with their results written as the dialogue
// prints them or as records for programs (--format csv, tsv, json).
#pragma once

#include "frontend/command_line.hpp"
#include "frontend/family.hpp"

namespace frontend {

// Writes the answer for the values of request (given on the command line)
// in its format. In text, a result is written as the dialogue prints it,
// without the empty line before it, and a set without one writes its
// message to standard error instead. Gives exit_success when there is a
// result, exit_failure when not; the caller ends through finish.
int write_given(const Usage& usage, const Request& request, const Answer& answer);

// Reads the sets of request's files (standard input for none or "-"), one
// a line, and writes each one's result in order, as the manual page tells.
// Gives the exit status, finish's report of the output included:
// exit_malformed when a line was malformed, else exit_failure when a set
// gave no result, a file could not be read or the output was lost, else
// exit_success.
int run_batch(const Usage& usage, const Request& request);

}  // namespace frontend
