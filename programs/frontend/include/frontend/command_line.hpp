// The programs' command line: --help and --version, and the drawing of the
// result (--drawing FILE, --unit UNIT); the dialogue itself takes no
// argument.
#pragma once

#include "drawing/drawing.hpp"

namespace frontend {

// What a program says about itself in its usage.
struct Usage {
    const char* name;     // the program's name, as its messages give it: "circxy"
    const char* purpose;  // what it asks for and what it prints: two whole lines
    const char* success;  // what exit status 0 means: "the circle was printed"
    const char* failure;  // what exit status 1 means, a phrase without line breaks
};

// The unit of the typed numbers, which gives a drawing its true size.
using Unit = drawing::Unit;

// The kind of drawing, from the file's name.
using Format = drawing::Format;

// What the command line asks of a run beyond the dialogue.
struct Request {
    const char* drawing = nullptr;  // the file to draw in (an element of argv), or null for none
    Format format = Format::svg;    // from drawing's ending, .svg or .dxf in any case of letters
    Unit unit = Unit::none;
};

// Answers the command line argv[0, argc) before anything of the dialogue
// runs. The options are read as getopt_long reads them: in order, a long
// option by any beginning of its name that no other option shares
// ("--hel", "--vers", "--draw"), its value after '=' or as the next word,
// "--" ending the options. Gives false when the dialogue is to run, with
// request filled in, the screen and standard input untouched. Otherwise
// gives true and status, the status to end with, and the dialogue is not to
// run:
//   --help, -h   the usage on standard output, at most 24 lines (what the
//                program asks for, the options, the keys at a prompt, the
//                exit statuses); exit_success, at once, whatever follows
//   --version    "NAME (circ) VERSION", a copyright line, the licence and
//                the no-warranty line on standard output; exit_success, at
//                once, whatever follows
//   anything else it does not take: one line on standard error and "Try
//                'NAME --help'."; exit_misuse. The line is one of
//                  NAME: unexpected argument 'ARG'      (any word that is no option)
//                  NAME: unknown option '--ARG'         (or '-X')
//                  NAME: ambiguous option '--AR': it begins '--A1' and '--A2'
//                  NAME: option '--drawing' needs an argument
//                  NAME: option '--help' takes no argument   ("--help=x")
//                  NAME: unknown unit 'ARG'; the units are mm, cm, m, in and ft
//                  NAME: drawing 'FILE' is to end in .svg or .dxf
//                  NAME: option '--unit' needs '--drawing'
//                An option's mistake is named before a word's, as
//                getopt_long takes every option before the other words.
// A second --drawing or --unit takes the place of the first. The caller
// ends the run through finish, which reports a lost write. The program's
// name also goes to the platform's line editor (platform::name_program).
bool answer_command_line(int argc, const char* const* argv, const Usage& usage, Request& request,
                         int& status);

}  // namespace frontend
