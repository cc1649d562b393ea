#include "frontend/command_line.hpp"

#include <cstdio>
#include <cstring>

#include "frontend/finish.hpp"
#include "number.hpp"
#include "options.hpp"
#include "platform/platform.hpp"

namespace frontend {

namespace {

// The project's version, defined by the build from its one source.
constexpr const char* version = CIRC_VERSION;

// Where the installed program's licence is, from the build: a path, or
// words for the file beside the program.
constexpr const char* licence_file = CIRC_LICENSE_FILE;

// What every prompt of both dialogues does with what is typed, and how a
// line is typed. The input ends at the keys of the system's own terminal:
// Ctrl-Z then Enter at a Windows console, Ctrl-D at a POSIX terminal.
#ifdef _WIN32
constexpr const char* keys =
    "At a prompt, Enter keeps the default shown in brackets, and so does a line\n"
    "that does not begin with a number. Ctrl-Z then Enter at a prompt ends the\n"
    "input: that prompt and every one after it take their defaults.\n";
constexpr const char* editing =
    "At the console the line is edited with the console's own keys, and Up and\n"
    "Down bring back the lines typed before.\n";
#else
constexpr const char* keys =
    "At a prompt, Enter keeps the default shown in brackets, and so does a line\n"
    "that does not begin with a number. Ctrl-D at a prompt ends the input: that\n"
    "prompt and every one after it take their defaults.\n";
// As the build reads a terminal: through the line editor (libedit), or in
// the terminal's own line discipline.
#ifdef CIRC_HAVE_LINE_EDITOR
constexpr const char* editing =
    "On a terminal the line can be edited, Up and Down bring back the answers\n"
    "given before, and Ctrl-Z suspends the program (fg brings it back).\n";
#else
constexpr const char* editing =
    "On a terminal the line can be edited with the terminal's own keys (Backspace,\n"
    "Ctrl-W, Ctrl-U), and Ctrl-Z suspends the program (fg brings it back).\n";
#endif
#endif

enum Id { help, version_option, drawing, unit, batch, format, digits, exact };

// In the order of Id.
constexpr Option options[] = {
    {.name = "help", .letter = 'h', .takes_argument = false},
    {.name = "version", .letter = '\0', .takes_argument = false},
    {.name = "drawing", .letter = '\0', .takes_argument = true},
    {.name = "unit", .letter = '\0', .takes_argument = true},
    {.name = "batch", .letter = '\0', .takes_argument = false},
    {.name = "format", .letter = '\0', .takes_argument = true},
    {.name = "digits", .letter = '\0', .takes_argument = true},
    {.name = "exact", .letter = '\0', .takes_argument = false},
};
// Taken from the table itself, so that a new row is counted without a change here.
constexpr int option_count = sizeof options / sizeof options[0];

// The units by name, in the order of Unit after none.
constexpr const char* unit_names[] = {"mm", "cm", "m", "in", "ft"};

// The formats of results by name, in the order of Records.
constexpr const char* records_names[] = {"text", "csv", "tsv", "json"};

// The most decimals --digits takes: 17 show every double below 1 whole.
constexpr int most_digits = 17;

// A word of the command line that is a number in full: an operand, even
// with a leading '-'.
bool is_number(const char* word) {
    double v = 0.0;
    return read_number(word, v);
}

// The values' names in capitals, as the usage shows them: "X1 Y1 X2 ...".
void write_value_names(const Family& family) {
    for (int i = 0; i < family.value_count; ++i) {
        if (i > 0) std::putchar(' ');
        for (const char* p = family.value_names[i]; *p != '\0'; ++p) {
            std::putchar(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
        }
    }
}

// Writes text to standard output in lines of at most 79 columns, broken
// at spaces (a word longer than a line stands alone on its line).
void write_wrapped(const char* text) {
    constexpr std::size_t width = 79;
    std::size_t column = 0;
    while (*text != '\0') {
        while (*text == ' ') ++text;
        const std::size_t length = std::strcspn(text, " ");
        if (length == 0) break;
        if (column > 0 && column + 1 + length > width) {
            std::fputc('\n', stdout);
            column = 0;
        } else if (column > 0) {
            std::fputc(' ', stdout);
            ++column;
        }
        std::fwrite(text, 1, length, stdout);
        column += length;
        text += length;
    }
    if (column > 0) std::fputc('\n', stdout);
}

// The usage, within 24 lines: what the program does, its options, the keys
// at a prompt and the exit statuses. The manual page says the rest.
void write_usage(const Usage& usage) {
    std::printf("Usage: %s [--drawing FILE [--unit UNIT]] [", usage.name);
    write_value_names(*usage.family);
    std::printf(
        "]\n"
        "       %s --batch [--format F] [--digits N | --exact] [FILE...]\n",
        usage.name);
    std::fputs(usage.purpose, stdout);
    std::fputs(
        "\nOptions:\n"
        "  --drawing FILE  after the result, draw it in FILE: an SVG picture (.svg) or\n"
        "                  a DXF drawing for CAD and CAM programs (.dxf)\n"
        "  --unit UNIT     the values' unit (mm, cm, m, in, ft), for a true-size drawing\n"
        "  --batch         read sets, one a line, from the FILEs (- or none: standard\n"
        "                  input); --format text, csv, tsv, json; --digits N; --exact\n"
        "  -h, --help      show this help and exit\n"
        "  --version       show the version and exit\n\n",
        stdout);
    std::fputs(keys, stdout);
    std::fputs(editing, stdout);
    char statuses[512];
    std::snprintf(statuses, sizeof statuses,
                  "Exit status: 0 %s; 1 %s; 2 a command line the program does not take; 3 "
                  "lines that are not sets; 128+n "
                  "ended by signal n. More in %s(1).",
                  usage.success, usage.failure, usage.name);
    std::fputc('\n', stdout);
    write_wrapped(statuses);
}

void write_version(const Usage& usage) {
    std::printf(
        "%s (circ) %s\n"
        "Copyright (C) 2026 The circ developers\n"
        "License MIT <https://opensource.org/license/mit>; the text is in\n"
        "%s.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n",
        usage.name, version, licence_file);
}

// Whether text ends in ending, letters in any case (ASCII).
bool ends_in(const char* text, const char* ending) {
    // Only text is lowered, so ending must be given in small letters. "Plan.SVG" has n = 8 and m =
    // 4: the comparison starts at index 4 and finds .svg.
    const std::size_t n = std::strlen(text), m = std::strlen(ending);
    // Must come before the loop: the lengths are unsigned, and n - m would wrap round to a huge
    // index for a text shorter than the ending.
    if (n < m) return false;
    for (std::size_t i = 0; i < m; ++i) {
        char c = text[n - m + i];
        // The range is tested by hand rather than with tolower, so the locale has no say.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

// The refusal of a command line: its line, the hint, and exit_misuse. The
// texts from the command line are written as data, never as a format.
int refuse(const Usage& usage, const char* what, const char* text, const char* rest = "") {
    // rest follows the closing quote directly and brings its own space or punctuation: "option",
    // "--unit" and " needs '--drawing'" give: option '--unit' needs '--drawing'.
    std::fprintf(stderr, "%s: %s '%s'%s\nTry '%s --help'.\n", usage.name, what, text, rest, usage.name);
    return exit_misuse;
}

}  // namespace

bool answer_command_line(int argc, const char* const* argv, const Usage& usage, Request& request,
                         int& status) {
    platform::name_program(usage.name);
    request = Request{};
    request.argc = argc;
    request.argv = argv;
    Scan scan{.argc = argc, .argv = argv, .is_operand = is_number};
    const char* unexpected = nullptr;  // the first word that is no number
    int operands = 0;                  // the words that are no option
    int numbers = 0;                   // those of them that are numbers
    int unexpected_at = 0;             // where unexpected stands among them
    const char* unit_text = nullptr;
    const char* format_text = nullptr;
    const char* digits_text = nullptr;
    for (;;) {
        const Step step = scan_next(scan, options, option_count);
        char short_text[3] = {'-', step.letter, '\0'};
        const char* typed = step.letter != '\0' ? short_text : step.text;
        switch (step.found) {
            case Found::end: break;
            case Found::operand: {
                double v = 0.0;
                if (!read_number(step.text, v)) {
                    if (unexpected == nullptr) {
                        unexpected = step.text;
                        unexpected_at = operands;
                    }
                } else {
                    if (operands < most_values) {
                        request.values[operands] = v;
                        request.texts[operands] = step.text;
                    }
                    ++numbers;
                }
                ++operands;
                continue;
            }
            case Found::unknown: status = refuse(usage, "unknown option", typed); return true;
            case Found::ambiguous: {
                char names[64];
                std::snprintf(names, sizeof names, ": it begins '--%s' and '--%s'", options[step.index].name,
                              options[step.other].name);
                status = refuse(usage, "ambiguous option", typed, names);
                return true;
            }
            case Found::missing_argument: {
                char name[16];
                std::snprintf(name, sizeof name, "--%s", options[step.index].name);
                status = refuse(usage, "option", name, " needs an argument");
                return true;
            }
            case Found::unwanted_argument: {
                char name[16];
                std::snprintf(name, sizeof name, "--%s", options[step.index].name);
                status = refuse(usage, "option", name, " takes no argument");
                return true;
            }
            case Found::option:
                switch (step.index) {
                    case help:
                        write_usage(usage);
                        status = exit_success;
                        return true;
                    case version_option:
                        write_version(usage);
                        status = exit_success;
                        return true;
                    case drawing: request.drawing = step.argument; continue;
                    case unit: unit_text = step.argument; continue;
                    case batch: request.batch = true; continue;
                    case format: format_text = step.argument; continue;
                    case digits: digits_text = step.argument; continue;
                    default: request.exact = true; continue;
                }
        }
        break;
    }
    if (request.batch && (request.drawing != nullptr || unit_text != nullptr)) {
        status = refuse(usage, "option", request.drawing != nullptr ? "--drawing" : "--unit",
                        " does not go with '--batch'");
        return true;
    }
    if (unit_text != nullptr) {
        request.unit = Unit::none;
        for (int i = 0; i < 5; ++i) {
            if (std::strcmp(unit_text, unit_names[i]) == 0) request.unit = static_cast<Unit>(i + 1);
        }
        if (request.unit == Unit::none) {
            status = refuse(usage, "unknown unit", unit_text, "; the units are mm, cm, m, in and ft");
            return true;
        }
        if (request.drawing == nullptr) {
            status = refuse(usage, "option", "--unit", " needs '--drawing'");
            return true;
        }
    }
    if (format_text != nullptr) {
        int i = 0;
        while (i < 4 && std::strcmp(format_text, records_names[i]) != 0) ++i;
        if (i == 4) {
            status =
                refuse(usage, "unknown format", format_text, "; the formats are text, csv, tsv and json");
            return true;
        }
        request.records = static_cast<Records>(i);
    }
    if (digits_text != nullptr) {
        const char* p = digits_text;
        int n = 0;
        while (*p >= '0' && *p <= '9' && n <= most_digits) n = n * 10 + (*p++ - '0');
        if (p == digits_text || *p != '\0' || n > most_digits) {
            status = refuse(usage, "option '--digits' takes a whole number from 0 to 17, not", digits_text);
            return true;
        }
        request.digits = n;
        if (request.exact) {
            std::fprintf(stderr,
                         "%s: options '--digits' and '--exact' do not go together\nTry '%s --help'.\n",
                         usage.name, usage.name);
            status = exit_misuse;
            return true;
        }
    }
    if (request.drawing != nullptr) {
        if (ends_in(request.drawing, ".svg")) {
            request.format = Format::svg;
        } else if (ends_in(request.drawing, ".dxf")) {
            request.format = Format::dxf;
        } else {
            status = refuse(usage, "drawing", request.drawing, " is to end in .svg or .dxf");
            return true;
        }
    }
    if (request.batch) return false;
    const Family& family = *usage.family;
    // Words among numbers are values that are not numbers; a count that is
    // not a set's is named before them. Without numbers, a word is one the
    // program does not take.
    if (numbers > 0 && operands != family.value_count) {
        std::fprintf(stderr, "%s: %d values are needed (", usage.name, family.value_count);
        for (int i = 0; i < family.value_count; ++i) {
            std::fprintf(stderr, "%s%s", i > 0 ? " " : "", family.value_names[i]);
        }
        std::fprintf(stderr, "), not %d\nTry '%s --help'.\n", operands, usage.name);
        status = exit_misuse;
        return true;
    }
    if (unexpected != nullptr) {
        if (numbers == 0) {
            status = refuse(usage, "unexpected argument", unexpected);
        } else {
            char what[64];
            std::snprintf(what, sizeof what, "value %d (%s) is not a number:", unexpected_at + 1,
                          family.value_names[unexpected_at]);
            status = refuse(usage, what, unexpected);
        }
        return true;
    }
    request.value_count = operands;
    if (operands == 0 && (format_text != nullptr || digits_text != nullptr || request.exact)) {
        status = refuse(usage, "option",
                        format_text != nullptr   ? "--format"
                        : digits_text != nullptr ? "--digits"
                                                 : "--exact",
                        " needs values or '--batch'");
        return true;
    }
    return false;
}

const char* next_file(const Request& request, FileList& list) {
    Scan scan{.argc = request.argc,
              .argv = request.argv,
              .next = list.next,
              .letters = list.letters,
              .options_ended = list.options_ended,
              .is_operand = is_number};
    Step step{Found::end};
    do {
        step = scan_next(scan, options, option_count);
    } while (step.found != Found::end && step.found != Found::operand);
    list.next = scan.next;
    list.letters = scan.letters;
    list.options_ended = scan.options_ended;
    return step.found == Found::operand ? step.text : nullptr;
}

}  // namespace frontend
