// The line editor as the dialogue reads through it, on a pseudo-terminal
// where the keys are typed before the program starts, all at once, as a
// paste or typing ahead gives them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "pseudo_terminal.hpp"
#include "testing/temporary_file.hpp"

namespace {

// Starts the fixture for `reads` reads on the terminal, in a process group
// of its own (not orphaned, so that a stop signal stops it), with report as
// its standard error; through strace when `traced` holds strace's own
// arguments. Gives the process, or -1. Closes the program's end of the
// terminal in the test.
pid_t start_fixture(platform::testing::PseudoTerminal& terminal, std::FILE* report, int reads,
                    const char* const* traced = nullptr, const char* fixture = EDITOR_FIXTURE) {
    const std::string count = std::to_string(reads);
    char* argv[16] = {};
    int n = 0;
    for (; traced != nullptr && traced[n] != nullptr; ++n) argv[n] = const_cast<char*>(traced[n]);
    argv[n++] = const_cast<char*>(fixture);
    argv[n++] = const_cast<char*>(count.c_str());
    // LeakSanitizer, in the sanitizer builds, does not run under strace.
    char term[] = "TERM=xterm";
    char no_leak_check[] = "ASAN_OPTIONS=detect_leaks=0";
    char* environment[] = {term, traced != nullptr ? no_leak_check : nullptr, nullptr};
    return platform::testing::start_on_terminal(terminal, report, argv, environment);
}

// What the fixture reported for `reads` reads of what was typed; "(hung)"
// when it still waited after ten seconds. shown receives what it wrote to
// the terminal.
std::string lines_read(const std::string& typed, int reads, const char* fixture = EDITOR_FIXTURE,
                       std::string* shown = nullptr) {
    platform::testing::PseudoTerminal terminal;
    std::FILE* report = circ::testing::temporary_file();
    if (!platform::testing::open_pseudo_terminal(terminal, 25, 80)) return "(no terminal)";
    if (write(terminal.master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        return "(not typed)";
    const pid_t pid = start_fixture(terminal, report, reads, nullptr, fixture);
    if (pid < 0) return "(not started)";
    const platform::testing::Ending e = platform::testing::collect(terminal, pid, 10);
    if (shown != nullptr) *shown = e.out;
    const std::string reported = circ::testing::contents(report);
    std::fclose(report);
    return e.status == 0 ? reported : reported + "(hung)";
}

struct Case {
    const char* name;
    std::string typed;
    int reads;
    std::string reported;
};

// One line a read, with the editing keys applied, however many lines came
// at once; Up brings back an earlier line. Ctrl-D on an empty line ends the
// input, even when it came before the editor was reading, and every read
// after it ends at once. A line longer than the text keeps its length.
TEST(Editor, ReadsOneEditedLineAtATimeUntilTheEnd) {
    // clang-format off
    const Case cases[] = {
        {"lines typed ahead", "12\n34\n", 2, "line '12' 2\nline '34' 2\n"},
        {"Left, then text",
         "12\x1b[D"
         "3\n",
         1, "line '132' 3\n"},
        {"Up brings back the line before", "3\n\x1b[A\n", 2, "line '3' 1\nline '3' 1\n"},
        {"an empty line", "\n", 1, "line '' 0\n"},
        {"a line longer than the text", "1234567890\n", 1, "line '12345678' 10\n"},
        {"Ctrl-D typed ahead", "\x04", 3, "end\nend\nend\n"},
        {"Ctrl-D after lines", "12\n\x04", 3, "line '12' 2\nend\nend\n"},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(lines_read(c.typed, c.reads), c.reported) << c.name;
}

// Without libedit the terminal's own line discipline edits the line: one
// line a read, erased as the terminal erases, every byte as typed; Ctrl-D
// on an empty line ends the input, and every read after it ends at once.
TEST(LineDiscipline, ReadsOneLineAtATimeUntilTheEnd) {
    // clang-format off
    const Case cases[] = {
        {"lines typed ahead",           "12\n34\n",              2, "line '12' 2\nline '34' 2\n"},
        {"Backspace erases",            "13\x7f" "2\n",          1, "line '12' 2\n"},
        {"an empty line",               "\n",                    1, "line '' 0\n"},
        {"a line longer than the text", "1234567890\n",          1, "line '12345678' 10\n"},
        {"UTF-8 as typed",              "\xe2\x88\x92" "3.5\n",  1, "line '\xe2\x88\x92" "3.5' 6\n"},
        {"Ctrl-D typed ahead",          "\x04",                  3, "end\nend\nend\n"},
        {"Ctrl-D after lines",          "12\n\x04",              3, "line '12' 2\nend\nend\n"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(lines_read(c.typed, c.reads, LINE_DISCIPLINE_FIXTURE), c.reported) << c.name;
}

// The read that meets the end of input says so (the dialogue then knows
// that its prompts took their defaults), and none before it: not while the
// lines come, nor while a Ctrl-D typed ahead is still unread. Without
// libedit a line typed before Ctrl-D is read whole as the last line, and the
// reads after it end at once, though the terminal would give more.
TEST(Editor, TheReadThatMeetsTheEndSaysSo) {
    // clang-format off
    const Case cases[] = {
        {"a line",                           "12\n",     1, "line '12' 2\n"},
        {"Ctrl-D at the first read",         "\x04",     1, "end\n"},
        {"Ctrl-D typed ahead, still unread", "12\n\x04", 1, "line '12' 2\n"},
        {"Ctrl-D after a line",              "12\n\x04", 2, "line '12' 2\nend\n"},
        {"reads after the end",              "\x04",     3, "end\nend\nend\n"},
    };
    // clang-format on
    for (const char* fixture : {EDITOR_FIXTURE, LINE_DISCIPLINE_FIXTURE}) {
        for (const Case& c : cases)
            EXPECT_EQ(lines_read(c.typed, c.reads, fixture), c.reported) << fixture << ": " << c.name;
    }
    EXPECT_EQ(lines_read("12\x04\x04", 2, LINE_DISCIPLINE_FIXTURE), "last line '12' 2\nend\n");
}

// At the end of input each prompt stands on a line of its own, and no "^D"
// is written: with libedit and without.
TEST(Editor, EndsEveryPromptsLineAtTheEnd) {
    for (const char* fixture : {EDITOR_FIXTURE, LINE_DISCIPLINE_FIXTURE}) {
        for (const char* typed : {"\x04", "12\n\x04"}) {
            std::string shown;
            lines_read(typed, 3, fixture, &shown);
            // A line end may come as the terminal's output processing makes it.
            shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
            EXPECT_EQ(shown.find("^D"), std::string::npos) << fixture << ": " << shown;
            const std::string ends = "? \n? \n";
            ASSERT_GE(shown.size(), ends.size()) << fixture;
            EXPECT_EQ(shown.substr(shown.size() - ends.size()), ends) << fixture << ": " << shown;
        }
    }
}

// Reads what the program writes to the terminal until it has written
// `text`, for at most ten seconds; gives whether it did.
bool wait_for(int master, const char* text) {
    std::string out;
    const time_t give_up = time(nullptr) + 10;
    while (out.find(text) == std::string::npos) {
        pollfd in{master, POLLIN, 0};
        if (time(nullptr) > give_up) return false;
        if (poll(&in, 1, 100) != 1) continue;
        char buffer[256];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return false;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The modes that a test gives the terminal before the program starts, each
// one that libedit's own mode changes: no echo of control characters as ^X,
// no extended input processing, no reprint character, and no processing of
// output (open_pseudo_terminal's). Whatever the end, the terminal must have
// them again afterwards.
void set_found_modes(int terminal) {
    termios mode{};
    tcgetattr(terminal, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHOCTL | IEXTEN);
    mode.c_cc[VREPRINT] = _POSIX_VDISABLE;
    tcsetattr(terminal, TCSANOW, &mode);
}

std::string modes(int terminal) {
    termios mode{};
    if (tcgetattr(terminal, &mode) != 0) return "(none)";
    char text[64];
    std::snprintf(text, sizeof text, "iflag %x oflag %x cflag %x lflag %x",
                  static_cast<unsigned>(mode.c_iflag), static_cast<unsigned>(mode.c_oflag),
                  static_cast<unsigned>(mode.c_cflag), static_cast<unsigned>(mode.c_lflag));
    std::string s = text;
    for (cc_t c : mode.c_cc) s += " " + std::to_string(c);
    return s;
}

struct EndCase {
    const char* name;
    const char* typed;  // at the first prompt
    int signal;         // sent at the first prompt, 0 for none
    int status;         // the fixture's
};

// libedit keeps a mode of its own between lines and at the end of the
// input; the terminal gets back the modes it had: at the end of the input,
// after lines, at a signal that ends the program while a line is read, and
// while the program is stopped by Ctrl-Z (and again at its end).
TEST(Editor, HandsTheTerminalModesBackAsFound) {
    // clang-format off
    const EndCase cases[] = {
        {"Ctrl-D at the prompt",        "\x04",       0,       0},
        {"a line, then Ctrl-D",         "12\n\x04",   0,       0},
        {"SIGINT while reading",        "",           SIGINT,  130},
        {"SIGTERM while reading",       "",           SIGTERM, 143},
        {"SIGTSTP while reading",       "",           SIGTSTP, 0},
    };
    // clang-format on
    for (const EndCase& c : cases) {
        platform::testing::PseudoTerminal terminal;
        std::FILE* report = circ::testing::temporary_file();
        ASSERT_TRUE(platform::testing::open_pseudo_terminal(terminal, 25, 80));
        set_found_modes(terminal.terminal);
        // The test's own ends, still open when collect has closed its own:
        // the terminal's modes can be read after the end.
        const int kept = dup(terminal.terminal);
        const int master_kept = dup(terminal.master);
        const std::string found = modes(kept);
        const pid_t pid = start_fixture(terminal, report, 3);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_for(terminal.master, "? ")) << c.name;
        if (c.signal == SIGTSTP) {
            kill(pid, SIGTSTP);
            int wstatus = 0;
            EXPECT_EQ(waitpid(pid, &wstatus, WUNTRACED), pid);
            EXPECT_TRUE(WIFSTOPPED(wstatus)) << c.name;
            EXPECT_EQ(modes(kept), found) << c.name << ", while stopped";
            kill(pid, SIGCONT);
            EXPECT_TRUE(wait_for(terminal.master, "? ")) << c.name << ": the prompt again";
            const char end = '\x04';
            EXPECT_EQ(write(terminal.master, &end, 1), 1);
        } else if (c.signal != 0) {
            kill(pid, c.signal);
        }
        const std::size_t n = std::strlen(c.typed);
        EXPECT_EQ(write(terminal.master, c.typed, n), static_cast<ssize_t>(n));
        const platform::testing::Ending e = platform::testing::collect(terminal, pid, 10);
        EXPECT_EQ(e.status, c.status) << c.name;
        EXPECT_EQ(modes(kept), found) << c.name;
        close(kept);
        close(master_kept);
        std::fclose(report);
    }
}

// An end of input that comes just after the editor looked for one and
// before it reads: strace holds the look (the fixture's first poll) for two
// seconds, and the end comes during it. The end must still end the input
// rather than be lost as the terminal's mode changes, which would leave the
// read waiting. Skipped where strace is missing or may not trace, and in a
// cross build, where the fixture runs under an emulator.
TEST(Editor, TakesAnEndThatComesWhileItLooksForOne) {
#ifdef CIRC_EMULATED
    GTEST_SKIP() << "the fixture runs under an emulator, which strace would hold instead";
#endif
    if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "strace is not installed, or may not trace here (install strace)";
    platform::testing::PseudoTerminal terminal;
    std::FILE* report = circ::testing::temporary_file();
    ASSERT_TRUE(platform::testing::open_pseudo_terminal(terminal, 25, 80));
    const char* const strace[] = {"strace",
                                  "-o",
                                  "/dev/null",
                                  "-e",
                                  "trace=poll,ppoll",
                                  "-e",
                                  "inject=poll,ppoll:delay_exit=2000000:when=1",
                                  nullptr};
    const pid_t pid = start_fixture(terminal, report, 2, strace);
    ASSERT_GT(pid, 0);
    usleep(500 * 1000);  // the fixture has started and waits in its first poll
    const char end = '\x04';
    EXPECT_EQ(write(terminal.master, &end, 1), 1);
    const platform::testing::Ending e = platform::testing::collect(terminal, pid, 10);
    EXPECT_EQ(circ::testing::contents(report) + (e.status == 0 ? "" : "(hung)"), "end\nend\n");
    std::fclose(report);
}

}  // namespace
