// Options on a command line, scanned as getopt_long scans them: long options
// ("--drawing FILE", "--drawing=FILE") by any unambiguous beginning of their
// name ("--draw"), short options ("-h"), "--" as the end of the options, and
// every other word an operand, wherever it stands. Standard C++ only, so that
// every system parses a command line the same way.
#pragma once

namespace frontend {

// One option a program takes.
struct Option {
    const char* name;     // the long name without "--": "drawing"
    char letter;          // the short name without "-", or '\0' for none
    bool takes_argument;  // whether a value follows: "--unit mm", "--unit=mm"
};

// What one step of scan found.
enum class Found {
    option,             // an option of the table: index and argument say which and its value
    operand,            // a word that is no option: text
    end,                // no more words
    unknown,            // text is an option the table does not hold: "--frob", "-x"
    ambiguous,          // text ("--d") begins the names of index and other, and of no option whole
    missing_argument,   // the option index needs a value and the line ends: text as typed
    unwanted_argument,  // the option index takes no value and was given one: text, "--help=x"
};

// Where a scan stands in argv; start with Scan{argc, argv}.
struct Scan {
    int argc;
    const char* const* argv;
    int next = 1;                   // the word to look at next
    const char* letters = nullptr;  // the rest of a word of short options ("-hx" after h: "x")
    bool options_ended = false;     // "--" was seen: every later word is an operand
    // A word that begins with '-' and is an operand all the same when this
    // says so (a negative number: "-1", "-.5"); null for none.
    bool (*is_operand)(const char* word) = nullptr;
};

// One step of the scan: what the next word (or the next letter of a word of
// short options) is, in the order of the command line.
struct Step {
    Found found;
    int index = -1;                  // the option in the table (option, ambiguous, missing/unwanted_argument)
    int other = -1;                  // for ambiguous: a second option whose name text begins
    const char* argument = nullptr;  // the option's value, for an option that takes one
    const char* text = nullptr;      // the long option or operand as typed; null for a short option
    char letter = '\0';              // the short option's letter, which a word may hold among others ("-hx")
};

// Looks at the next word of scan's command line against options[0, count)
// and moves scan past it (and past its value). A long name typed whole is
// that option even when it begins another's name. A value is the text after
// '=' or, when the word ends with the name, the next word, whatever it is
// ("--drawing --help" takes "--help" as the file). A short option that takes
// a value takes the rest of its word or the next word. "-" alone is an
// operand, as is every word after "--" and every word that scan.is_operand
// takes.
Step scan_next(Scan& scan, const Option* options, int count);

}  // namespace frontend
