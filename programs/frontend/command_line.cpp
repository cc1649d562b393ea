#include "programs/frontend/command_line.hpp"

#include <cstdio>
#include <cstring>

#include "programs/frontend/finish.hpp"

namespace frontend {

namespace {

// The project's version, defined by the build from its one source.
constexpr const char* version = CIRC_VERSION;

// What every prompt of both dialogues does with what is typed. The input
// ends at the keys of the system's own terminal: Ctrl-Z then Enter at a
// Windows console, Ctrl-D at a POSIX terminal.
#ifdef _WIN32
constexpr const char* keys =
    "At a prompt, Enter keeps the default shown in brackets, and so does a line\n"
    "that does not begin with a number. Ctrl-Z then Enter at a prompt ends the\n"
    "input: that prompt and every one after it take their defaults. Give every\n"
    "value in the same unit and type no unit; the results are in that unit.\n"
    "\n"
    "At the console the line is edited with the console's own keys: Left, Right,\n"
    "Home, End, Backspace, Delete; Up and Down bring back the lines typed before.\n";
#else
constexpr const char* keys =
    "At a prompt, Enter keeps the default shown in brackets, and so does a line\n"
    "that does not begin with a number. Ctrl-D at a prompt ends the input: that\n"
    "prompt and every one after it take their defaults. Give every value in the\n"
    "same unit and type no unit; the results are in that unit.\n"
    "\n"
    "On a terminal the line can be edited: Left, Right, Home, End, Backspace,\n"
    "Delete, Ctrl-A, Ctrl-E, Ctrl-K (to its end), Ctrl-U (all of it), Ctrl-W (the\n"
    "word before the cursor); Up and Down bring back the answers given before.\n"
    "Ctrl-Z suspends the program and fg brings the dialogue back.\n";
#endif

void write_usage(const Usage& usage) {
    std::printf("Usage: %s [-h | --help | --version]\n\n", usage.name);
    std::fputs(usage.purpose, stdout);
    std::fputs(
        "\nOptions:\n"
        "  -h, --help  show this help and exit\n"
        "  --version   show the version and exit\n\n",
        stdout);
    std::fputs(keys, stdout);
    std::printf(
        "\nExit status:\n"
        "  0      %s\n"
        "  1      %s\n"
        "  2      an unexpected argument\n"
        "  128+n  ended by signal n (130 for Ctrl-C)\n",
        usage.success, usage.failure);
}

bool is_help(const char* argument) {
    return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}
bool is_version(const char* argument) { return std::strcmp(argument, "--version") == 0; }

}  // namespace

bool answer_command_line(int argc, const char* const* argv, const Usage& usage, int& status) {
    if (argc < 2) return false;
    if (argc == 2 && is_help(argv[1])) {
        write_usage(usage);
        status = exit_success;
    } else if (argc == 2 && is_version(argv[1])) {
        std::printf("%s %s\n", usage.name, version);
        status = exit_success;
    } else {
        // The first argument that does not fit: the second one when the
        // first is an option, which stands alone.
        const char* unexpected = is_help(argv[1]) || is_version(argv[1]) ? argv[2] : argv[1];
        std::fprintf(stderr, "%s: unexpected argument '%s'\nTry '%s --help'.\n", usage.name, unexpected,
                     usage.name);
        status = exit_misuse;
    }
    return true;
}

}  // namespace frontend
