#include "frontend/command_line.hpp"

#include <cstdio>
#include <cstring>

#include "frontend/finish.hpp"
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

enum Id { help, version_option, drawing, unit };

// In the order of Id.
constexpr Option options[] = {
    {.name = "help", .letter = 'h', .takes_argument = false},
    {.name = "version", .letter = '\0', .takes_argument = false},
    {.name = "drawing", .letter = '\0', .takes_argument = true},
    {.name = "unit", .letter = '\0', .takes_argument = true},
};
constexpr int option_count = sizeof options / sizeof options[0];

// The units by name, in the order of Unit after none.
constexpr const char* unit_names[] = {"mm", "cm", "m", "in", "ft"};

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
    std::printf(
        "Usage: %s [--drawing FILE [--unit UNIT]]\n"
        "       %s -h | --help | --version\n",
        usage.name, usage.name);
    std::fputs(usage.purpose, stdout);
    std::fputs(
        "\nOptions:\n"
        "  --drawing FILE  after the result, draw it in FILE: an SVG picture (.svg) or\n"
        "                  a DXF drawing for CAD and CAM programs (.dxf)\n"
        "  --unit UNIT     the values' unit (mm, cm, m, in, ft), for a true-size drawing\n"
        "  -h, --help      show this help and exit\n"
        "  --version       show the version and exit\n\n",
        stdout);
    std::fputs(keys, stdout);
    std::fputs(editing, stdout);
    char statuses[512];
    std::snprintf(statuses, sizeof statuses,
                  "Exit status: 0 %s; 1 %s; 2 a command line the program does not take; 128+n "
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
    const std::size_t n = std::strlen(text), m = std::strlen(ending);
    if (n < m) return false;
    for (std::size_t i = 0; i < m; ++i) {
        char c = text[n - m + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

// The refusal of a command line: its line, the hint, and exit_misuse. The
// texts from the command line are written as data, never as a format.
int refuse(const Usage& usage, const char* what, const char* text, const char* rest = "") {
    std::fprintf(stderr, "%s: %s '%s'%s\nTry '%s --help'.\n", usage.name, what, text, rest, usage.name);
    return exit_misuse;
}

}  // namespace

bool answer_command_line(int argc, const char* const* argv, const Usage& usage, Request& request,
                         int& status) {
    platform::name_program(usage.name);
    request = Request{};
    Scan scan{.argc = argc, .argv = argv};
    const char* unexpected = nullptr;  // the first word that is no option
    const char* unit_text = nullptr;
    for (;;) {
        const Step step = scan_next(scan, options, option_count);
        char short_text[3] = {'-', step.letter, '\0'};
        const char* typed = step.letter != '\0' ? short_text : step.text;
        switch (step.found) {
            case Found::end: break;
            case Found::operand:
                if (unexpected == nullptr) unexpected = step.text;
                continue;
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
                    default: unit_text = step.argument; continue;
                }
        }
        break;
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
    if (unexpected != nullptr) {
        status = refuse(usage, "unexpected argument", unexpected);
        return true;
    }
    return false;
}

}  // namespace frontend
