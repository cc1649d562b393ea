// The end of a program's run, shared by both programs.
#pragma once

namespace frontend {

// Exit statuses. Signals end a program as signals do (130 for Ctrl-C).
inline constexpr int exit_success = 0;  // every set gave its result
// No circle, lengths refused, a result that is not for the lengths given,
// lost output, a file of sets not read, or a drawing not written.
inline constexpr int exit_failure = 1;
inline constexpr int exit_misuse = 2;     // a command line the program does not take
inline constexpr int exit_malformed = 3;  // lines of a file of sets that are not a set (over 1)

// Ends the run of the program called name with status: flushes standard
// output and gives status when everything written to it arrived. When
// something did not (a full disk; a reader that has gone, when the program
// was started with SIGPIPE ignored), writes "name: write error: reason" to
// standard error and gives exit_failure, never success. With SIGPIPE at its
// default the system ends the program quietly by SIGPIPE at the write to a
// reader that has gone, before this is reached.
int finish(const char* name, int status);

}  // namespace frontend
