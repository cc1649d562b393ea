// circlen at a terminal, its standard input and output a pseudo-terminal
// and the lines typed before it starts, as typing ahead gives them, kept
// whether or not the terminal answers the question for its cursor: a
// Ctrl-D after refused lengths is told on standard error and by the status,
// as the end of a pipe is, whatever reads the terminal (the line editor, or
// the terminal's own line discipline in a build without it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pseudo_terminal.hpp"
#include "testing/temporary_file.hpp"

namespace {

struct Dialogue {
    std::string out;  // what circlen wrote to the terminal
    std::string err;  // its standard error, a file
    int status;       // its exit status; -1 when it was still running after ten seconds
};

// answer: what the terminal answers to a question for its cursor's place,
// or null for a terminal that answers none.
Dialogue on_terminal(const std::string& typed, const char* answer) {
    Dialogue run{"", "", -1};
    platform::testing::PseudoTerminal terminal;
    if (!platform::testing::open_pseudo_terminal(terminal, 25, 80)) {
        run.err = "(no terminal)";
        return run;
    }
    if (write(terminal.master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
        run.err = "(not typed)";
        return run;
    }
    std::FILE* err = circ::testing::temporary_file();
    char program[] = CIRCLEN;
    char* argv[] = {program, nullptr};
    // A colour terminal: the screen is taken, as a user's is.
    char term[] = "TERM=xterm";
    char* environment[] = {term, nullptr};
    const pid_t pid = platform::testing::start_on_terminal(terminal, err, argv, environment);
    if (pid < 0) {
        run.err = "(not started)";
        close(terminal.master);
    } else {
        const platform::testing::Ending e = platform::testing::collect(terminal, pid, 10, answer);
        run.out = e.out;
        run.status = e.status;
        run.err = circ::testing::contents(err);
    }
    std::fclose(err);
    return run;
}

struct Case {
    const char* name;
    const char* typed;
    const char* result;  // the radius line
    const char* err;     // standard error
    int status;
};

const char* const for_defaults =
    "circlen: the lengths given were refused; the result is for the default lengths\n";
const char* const for_completed =
    "circlen: the lengths given were refused; the result is for lengths the defaults completed\n";

// Ctrl-D ends the input: the prompts left take their defaults, and the
// defaults' result is printed. After a refusal it is not for the lengths
// given, which standard error and status 1 say; without a refusal, or when
// lengths were accepted after one, nothing is said.
TEST(CirclenOnATerminal, TellsThatARefusalWasFollowedByTheEnd) {
    // clang-format off
    const Case cases[] = {
        {"refused, then Ctrl-D",                  "1\n2\n3\n\x04",             "RADIUS = 1.320218", for_defaults,  1},
        {"refused, then Ctrl-D within the round", "1\n2\n3\n1.5\n\x04",        "RADIUS = 0.751857", for_completed, 1},
        {"refused twice, then Ctrl-D",            "1\n2\n3\n0\n0\n0\n\x04",    "RADIUS = 1.320218", for_defaults,  1},
        {"Ctrl-D at once",                        "\x04",                     "RADIUS = 1.320218", "",            0},
        {"accepted",                              "3\n4\n5\n",                "RADIUS = 2.500000", "",            0},
        {"refused, then accepted, then Ctrl-D",   "1\n2\n3\n3\n4\n5\n\x04",    "RADIUS = 2.500000", "",            0},
    };
    // clang-format on
    // The same whether the terminal tells where its cursor is or not: the
    // keys typed ahead are kept through the question, and its answer is
    // taken out of them, neither shown nor read as a length.
    for (const char* answer : {static_cast<const char*>(nullptr), "\x1b[7;1R"}) {
        const char* terminal =
            answer == nullptr ? "a terminal that does not answer" : "a terminal that answers";
        for (const Case& c : cases) {
            const Dialogue run = on_terminal(c.typed, answer);
            EXPECT_NE(run.out.find(c.result), std::string::npos)
                << terminal << ", " << c.name << ": " << run.out;
            EXPECT_EQ(run.out.find("7;1R"), std::string::npos)
                << terminal << ", " << c.name << ": " << run.out;
            EXPECT_EQ(run.err, c.err) << terminal << ", " << c.name;
            EXPECT_EQ(run.status, c.status) << terminal << ", " << c.name;
        }
    }
}

// Keys typed just after the terminal's answer, in the same burst, are read
// as typed, and the answer is neither shown nor read with them.
TEST(CirclenOnATerminal, ReadsTheKeysThatFollowTheAnswer) {
#ifdef CIRC_NO_TERMINFO
    GTEST_SKIP()
        << "this build has no terminfo library (install libncurses-dev): it takes no screen, so it asks "
           "the terminal nothing";
#endif
    const Dialogue run = on_terminal("3\n4\n", "\x1b[7;1R5\n");
    EXPECT_NE(run.out.find("RADIUS = 2.500000"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("7;1R"), std::string::npos) << run.out;
    EXPECT_EQ(run.status, 0);
}

}  // namespace
