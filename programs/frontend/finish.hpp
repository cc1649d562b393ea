// The end of a program's run, shared by both programs.
#pragma once

namespace frontend {

// Exit statuses. Signals end a program as signals do (130 for Ctrl-C).
inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;  // no circle, or the output was lost
inline constexpr int exit_misuse = 2;   // a command line the program does not take

// Ends the run of the program called name with status: flushes standard
// output and gives status when everything written to it arrived. When
// something did not (a full disk), writes "name: write error: reason" to
// standard error and gives exit_failure, never success. When the reader of a
// pipe has gone, the program ends quietly by SIGPIPE, as it would have at the
// write itself had SIGPIPE not been ignored.
int finish(const char* name, int status);

}  // namespace frontend
