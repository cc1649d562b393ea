// Runs a built program as a user's shell would, with typed lines on its
// standard input, and collects what it wrote and how it ended. One
// implementation per system: run_posix.cpp, run_windows.cpp.
#pragma once

#include <string>
#include <vector>

namespace frontend::testing {

struct Outcome {
    std::string out;
    std::string err;
    int status;            // the exit status, or 128 + the signal that ended it
    long input_read = -1;  // how far the program read into its input file
};

// Where the program's standard output goes.
enum class Output {
    captured,     // a file, read back into Outcome::out
    full_device,  // /dev/full: every write fails for want of space
    closed_pipe,  // a pipe whose reader has already gone
    closed_pipe_sigpipe_ignored,
};

// Why this system cannot give a program that standard output, for the
// message of a test skipped without it; null when it can.
const char* unavailable(Output output);

// Runs program with input on standard input (a file, as a redirection gives
// it) and standard error captured; arguments follow the program's name on its
// command line. On POSIX the environment is empty; on Windows it is the
// test's own, without which a program may not start.
Outcome run(const char* program, const std::string& input, Output output = Output::captured,
            const std::vector<const char*>& arguments = {});

// A text as the programs write it on this system: with CR LF line ends on
// Windows, whose C runtime writes every '\n' of a text stream so; unchanged
// elsewhere.
inline std::string as_written(const std::string& text) {
#ifdef _WIN32
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    return crlf;
#else
    return text;
#endif
}

}  // namespace frontend::testing
