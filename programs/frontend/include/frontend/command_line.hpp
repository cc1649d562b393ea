// The programs' command line: --help and --version, the drawing of the
// result (--drawing FILE, --unit UNIT), the values of one set instead of the
// dialogue, files of sets (--batch) and the form of their results (--format,
// --digits, --exact).
#pragma once

#include "drawing/drawing.hpp"
#include "frontend/family.hpp"

namespace frontend {

// What a program says about itself in its usage.
struct Usage {
    const char* name;      // the program's name, as its messages give it: "circxy"
    const char* purpose;   // what it asks for and what it prints: two whole lines
    const char* success;   // what exit status 0 means: "the circle was printed"
    const char* failure;   // what exit status 1 means, a phrase without line breaks
    const Family* family;  // the sets the program reads and the results it gives
};

// The unit of the typed numbers, which gives a drawing its true size.
using Unit = drawing::Unit;

// The kind of drawing, from the file's name.
using Format = drawing::Format;

// How the results of sets are written (--format).
enum class Records { text, csv, tsv, json };

// What the command line asks of a run beyond the dialogue.
struct Request {
    const char* drawing = nullptr;  // the file to draw in (an element of argv), or null for none
    Format format = Format::svg;    // from drawing's ending, .svg or .dxf in any case of letters
    Unit unit = Unit::none;
    int value_count = 0;                  // the values of one set given on the command line, or 0
    double values[most_values] = {};      // as read
    const char* texts[most_values] = {};  // as typed (elements of argv)
    bool batch = false;                   // --batch: the operands are files of sets
    int argc = 0;                         // the command line, whose operands next_file gives
    const char* const* argv = nullptr;
    Records records = Records::text;
    int digits = -1;     // --digits N: the decimals of the results; -1 for the dialogue's
    bool exact = false;  // --exact: the results as stored, in the shortest text that reads back
};

// Answers the command line argv[0, argc) before anything of the dialogue
// runs. The options are read as getopt_long reads them: in order, a long
// option by any beginning of its name that no other option shares
// ("--hel", "--vers", "--draw"), its value after '=' or as the next word,
// "--" ending the options; a word that is a number in full (read_number:
// "-1", "-.5", "-inf", "-0x1p3") is an operand, never an option. Without
// --batch the operands are the values of one set, all of them or none;
// with it, files. Gives false when the program is to run (the dialogue, the
// set of values given, or the files), with request filled in, the screen
// and standard input untouched. Otherwise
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
//                  NAME: option '--drawing' does not go with '--batch'   (or '--unit')
//                  NAME: option '--format' needs values or '--batch'     (or '--digits', '--exact')
//                  NAME: unknown format 'ARG'; the formats are text, csv, tsv and json
//                  NAME: option '--digits' takes a whole number from 0 to 17, not 'ARG'
//                  NAME: options '--digits' and '--exact' do not go together
//                  NAME: value N (NAME) is not a number: 'ARG'
//                  NAME: 6 values are needed (x1 y1 x2 y2 x3 y3), not 4
//                An option's mistake is named before a word's, as
//                getopt_long takes every option before the other words.
// A second --drawing or --unit takes the place of the first. The caller
// ends the run through finish, which reports a lost write. The program's
// name also goes to the platform's line editor (platform::name_program).
bool answer_command_line(int argc, const char* const* argv, const Usage& usage, Request& request,
                         int& status);

// Where next_file stands in the command line.
struct FileList {
    int next = 1;
    const char* letters = nullptr;
    bool options_ended = false;
};

// The files of a --batch command line, in order: each call gives the next
// operand of request's command line, or null after the last.
const char* next_file(const Request& request, FileList& list);

}  // namespace frontend
