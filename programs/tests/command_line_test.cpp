// The programs' command line, read as getopt_long reads one: --help and
// --version answer at once and end, whatever follows; long options may be
// shortened; anything the programs do not take is refused with status 2; and
// none of these starts the dialogue or reads standard input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::Output;
using frontend::testing::run;

struct Program {
    const char* path;
    std::string name;
    const char* purpose;  // a phrase of its own usage
    std::string values;   // the values of a set, as the usage names them
};

// clang-format off
const Program programs_under_test[] = {
    {CIRCXY, "circxy", "the x and the y coordinate of three points", "X1 Y1 X2 Y2 X3 Y3"},
    {CIRCLEN, "circlen", "the three distances between three points", "L12 L13 L23"},
};
// clang-format on

// The keys that end the input, as the usage names them: those of a Windows
// console, or of a POSIX terminal.
#ifdef _WIN32
const char* const end_of_input = "Ctrl-Z then Enter at a prompt ends the\ninput";
const char* const editing = "At the console the line is edited";
#else
const char* const end_of_input = "Ctrl-D at a prompt ends the input";
const char* const editing = "On a terminal the line can be edited";
#endif

// Answers that would change the result, were they read.
const char* const answers = "0\n0\n4\n0\n0\n3\n";

enum class Answer { usage, version, refused };

struct Case {
    std::vector<const char*> arguments;
    Answer answer;
    const char* refusal;  // a refusal's first line after "NAME: "
};

TEST(CommandLine, AnswersWithoutTheDialogue) {
    // clang-format off
    const Case cases[] = {
        {{"--help"}, Answer::usage, nullptr},
        {{"-h"}, Answer::usage, nullptr},
        {{"--hel"}, Answer::usage, nullptr},
        {{"--h"}, Answer::usage, nullptr},
        {{"--version"}, Answer::version, nullptr},
        {{"--vers"}, Answer::version, nullptr},
        {{"--v"}, Answer::version, nullptr},
        // The first of them answers, at once, whatever follows.
        {{"--help", "--version"}, Answer::usage, nullptr},
        {{"--version", "--help"}, Answer::version, nullptr},
        {{"--version", "foo"}, Answer::version, nullptr},
        {{"--help", "--frob"}, Answer::usage, nullptr},
        {{"-hx"}, Answer::usage, nullptr},
        // Options come before the other words, wherever they stand.
        {{"foo", "--help"}, Answer::usage, nullptr},
        {{"--drawing", "a.svg", "--help"}, Answer::usage, nullptr},
        {{"--drawing=a.png", "--version"}, Answer::version, nullptr},
        // "--" ends the options: what follows is a word like any other.
        {{"--", "--help"}, Answer::refused, "unexpected argument '--help'"},
        {{"foo"}, Answer::refused, "unexpected argument 'foo'"},
        {{""}, Answer::refused, "unexpected argument ''"},
        {{"-"}, Answer::refused, "unexpected argument '-'"},
        {{"foo", "bar"}, Answer::refused, "unexpected argument 'foo'"},
        {{"%s%n"}, Answer::refused, "unexpected argument '%s%n'"},
        {{"--frob"}, Answer::refused, "unknown option '--frob'"},
        {{"--helpx"}, Answer::refused, "unknown option '--helpx'"},
        {{"-x"}, Answer::refused, "unknown option '-x'"},
        {{"-xh"}, Answer::refused, "unknown option '-x'"},
        {{"foo", "--frob"}, Answer::refused, "unknown option '--frob'"},
        {{"--help=yes"}, Answer::refused, "option '--help' takes no argument"},
        {{"--vers=1"}, Answer::refused, "option '--version' takes no argument"},
        {{"--drawing"}, Answer::refused, "option '--drawing' needs an argument"},
        {{"--drawing", "a.svg", "--unit"}, Answer::refused, "option '--unit' needs an argument"},
        {{"--drawing", "a.png"}, Answer::refused, "drawing 'a.png' is to end in .svg or .dxf"},
        {{"--drawing="}, Answer::refused, "drawing '' is to end in .svg or .dxf"},
        {{"--draw", "svg"}, Answer::refused, "drawing 'svg' is to end in .svg or .dxf"},
        {{"--drawing", "a.svg", "--unit", "km"}, Answer::refused,
         "unknown unit 'km'; the units are mm, cm, m, in and ft"},
        {{"--drawing", "a.svg", "--unit=MM"}, Answer::refused,
         "unknown unit 'MM'; the units are mm, cm, m, in and ft"},
        {{"--unit", "mm"}, Answer::refused, "option '--unit' needs '--drawing'"},
        {{"--drawing", "a.svg", "foo"}, Answer::refused, "unexpected argument 'foo'"},
    };
    // clang-format on
    for (const Program& p : programs_under_test) {
        for (const Case& c : cases) {
            std::string shown = p.name;
            for (const char* argument : c.arguments) shown += std::string(" '") + argument + "'";
            const auto o = run(p.path, answers, Output::captured, c.arguments);
            EXPECT_EQ(o.input_read, 0) << shown << ": standard input was read";
            EXPECT_EQ(o.out.find("CIRCLE THROUGH THREE POINTS"), std::string::npos) << shown;
            switch (c.answer) {
                case Answer::usage: {
                    EXPECT_EQ(
                        o.out.rfind(as_written("Usage: " + p.name + " [--drawing FILE [--unit UNIT]] [" +
                                               p.values + "]\n       " + p.name +
                                               " --batch [--format F] [--digits N | --exact] [FILE...]\n"),
                                    0),
                        0u)
                        << o.out;
                    for (const char* option :
                         {"\n  --drawing FILE  ", "\n  --unit UNIT     ", "\n  --batch         ",
                          "\n  -h, --help      ", "\n  --version       "}) {
                        EXPECT_NE(o.out.find(as_written(option)), std::string::npos)
                            << shown << ": " << option;
                    }
                    EXPECT_NE(o.out.find(p.purpose), std::string::npos) << o.out;
                    EXPECT_NE(o.out.find("Enter keeps the default shown in brackets"), std::string::npos)
                        << o.out;
                    EXPECT_NE(o.out.find(as_written(end_of_input)), std::string::npos) << o.out;
                    EXPECT_NE(o.out.find(as_written(editing)), std::string::npos) << o.out;
                    EXPECT_NE(o.out.find(as_written("\nExit status: 0 the circle was printed; 1 ")),
                              std::string::npos)
                        << o.out;
                    EXPECT_NE(o.out.find(p.name + "(1)."), std::string::npos) << o.out;
                    // The usage fits the screen the dialogue is laid out
                    // for, 80 x 25, with a line left for the prompt after it.
                    int lines = 0;
                    for (std::size_t at = 0; at < o.out.size(); ++lines) {
                        std::size_t end = o.out.find('\n', at);
                        if (end == std::string::npos) end = o.out.size();
                        std::size_t width = end - at;
                        if (width > 0 && o.out[end - 1] == '\r') --width;
                        EXPECT_LE(width, 79u) << shown << ": " << o.out.substr(at, end - at);
                        at = end + 1;
                    }
                    EXPECT_LE(lines, 24) << o.out;
                    EXPECT_EQ(o.err, "") << shown;
                    EXPECT_EQ(o.status, 0) << shown;
                    break;
                }
                case Answer::version:
                    EXPECT_EQ(
                        o.out,
                        as_written(p.name + " (circ) " + VERSION +
                                   "\n"
                                   "Copyright (C) 2026 The circ developers\n"
                                   "License MIT <https://opensource.org/license/mit>; the text is in\n" +
                                   LICENSE_FILE +
                                   ".\n"
                                   "This is free software: you are free to change and redistribute it.\n"
                                   "There is NO WARRANTY, to the extent permitted by law.\n"))
                        << shown;
                    EXPECT_EQ(o.err, "") << shown;
                    EXPECT_EQ(o.status, 0) << shown;
                    break;
                case Answer::refused:
                    EXPECT_EQ(o.out, "") << shown;
                    EXPECT_EQ(o.err,
                              as_written(p.name + ": " + c.refusal + "\nTry '" + p.name + " --help'.\n"))
                        << shown;
                    EXPECT_EQ(o.status, 2) << shown;
                    break;
            }
        }
    }
}

// Without an argument, and with "--" alone, the dialogue runs and reads the
// answers.
TEST(CommandLine, NoArgumentRunsTheDialogue) {
    for (const Program& p : programs_under_test) {
        for (const std::vector<const char*>& arguments : {std::vector<const char*>{}, {"--"}}) {
            const auto o = run(p.path, "3\n4\n5\n0\n0\n3\n", Output::captured, arguments);
            EXPECT_EQ(o.out.rfind(as_written("CIRCLE THROUGH THREE POINTS\n"), 0), 0u) << p.name;
            EXPECT_GT(o.input_read, 0) << p.name;
            EXPECT_EQ(o.err, "") << p.name;
            EXPECT_EQ(o.status, 0) << p.name;
        }
    }
}

// The usage is output like any other: when it cannot be written, the
// program says so and does not end in success.
TEST(CommandLine, UsageToAFullDeviceIsAWriteError) {
    if (const char* why = frontend::testing::unavailable(Output::full_device)) GTEST_SKIP() << why;
    for (const Program& p : programs_under_test) {
        for (const char* argument : {"--help", "--version"}) {
            const auto o = run(p.path, "", Output::full_device, {argument});
            EXPECT_EQ(o.status, 1) << p.name << " " << argument;
            EXPECT_EQ(o.err, p.name + ": write error: No space left on device\n")
                << p.name << " " << argument;
        }
    }
}

}  // namespace
