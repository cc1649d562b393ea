// The command line of a program whose dialogue takes no argument: --help,
// --version, and a word for anything else.
#pragma once

namespace frontend {

// What a program says about itself in its usage.
struct Usage {
    const char* name;     // the program's name, as its messages give it: "circxy"
    const char* purpose;  // what it asks for and what it prints: whole lines
    const char* success;  // what exit status 0 means: "the circle was printed"
    const char* failure;  // what exit status 1 means
};

// Answers the command line argv[0, argc) before anything of the dialogue
// runs. With no argument it gives false: the dialogue is to run, and the
// screen and standard input are untouched. Otherwise it gives true and
// status, the status to end with, and the dialogue is not to run:
//   --help, -h   the usage on standard output (what the program asks for,
//                the keys at a prompt, the exit statuses); exit_success
//   --version    "NAME VERSION" on standard output, VERSION the project's;
//                exit_success
//   anything else, or a second argument: "NAME: unexpected argument 'ARG'"
//                and "Try 'NAME --help'." on standard error; exit_misuse
// The caller ends the run through finish, which reports a lost write.
bool answer_command_line(int argc, const char* const* argv, const Usage& usage, int& status);

}  // namespace frontend
