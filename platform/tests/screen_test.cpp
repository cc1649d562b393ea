// How the screen is taken and handed back, seen in every byte a program
// leaves on its standard output: a file, which tells no size, and a
// pseudo-terminal of a chosen size.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pseudo_terminal.hpp"
#include "testing/temporary_file.hpp"

namespace {

struct Outcome {
    std::string out;
    int status;    // the exit status, or 128 + the signal that ended it
    bool stopped;  // whether it stopped, and was continued
};

// Starts the fixture with the given end and out_fd as its standard output,
// in a process group of its own, with `ignored` ignored (0 for none) as
// nohup or a shell's background job starts a program and every other signal
// at its default. Gives the process, or -1.
pid_t start_fixture(const char* end, int ignored, int out_fd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT}) {
        if (s != ignored) sigaddset(&defaults, s);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Its own group, not orphaned: a stop signal stops it.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    struct sigaction old {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (ignored != 0) sigaction(ignored, &ignore, &old);  // an ignored signal stays so across exec

    char* argv[] = {const_cast<char*>(SCREEN_FIXTURE), const_cast<char*>(end), nullptr};
    static char* no_environment[] = {nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, SCREEN_FIXTURE, &actions, &attributes, argv, no_environment) != 0) pid = -1;
    if (ignored != 0) sigaction(ignored, &old, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int status_of(int wstatus) { return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus); }

// A quit signal would leave a core file behind.
void no_core_files() {
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
}

Outcome run_on_file(const char* end, int ignored) {
    std::FILE* out = circ::testing::temporary_file();
    if (out == nullptr) return {"(no temporary file)", -1, false};
    no_core_files();
    Outcome o{"", -1, false};
    const pid_t pid = start_fixture(end, ignored, fileno(out));
    if (pid > 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        o.status = status_of(wstatus);
    }
    o.out = circ::testing::contents(out);
    std::fclose(out);
    return o;
}

// Runs the fixture on a pseudo-terminal of rows x columns (0 x 0: one that
// nobody gave a size). A fixture that stops is continued; what it writes
// meanwhile is collected as it comes.
Outcome run_on_terminal(unsigned short rows, unsigned short columns, const char* end, int ignored) {
    platform::testing::PseudoTerminal terminal;
    if (!platform::testing::open_pseudo_terminal(terminal, rows, columns))
        return {"(no pseudo-terminal)", -1, false};
    no_core_files();
    const pid_t pid = start_fixture(end, ignored, terminal.terminal);
    close(terminal.terminal);
    if (pid < 0) return {"(not started)", -1, false};
    const platform::testing::Ending e = platform::testing::collect(terminal, pid, 20);
    return {e.out, e.status, e.stopped};
}

const std::string prompt = "point 3 - y [4.121] ? ";
const std::string colours = "\x1b[42;93m";  // SGR 93 on 42: PC colour 14 (not 256-colour 14, cyan) on 2
// Coloured, every row erased one by one (a screen without a size erased
// whole), the cursor top left.
std::string taken(int rows) {
    std::string erased = rows == 0 ? "\x1b[2J" : "";
    for (int row = 1; row <= rows; ++row) erased += "\x1b[" + std::to_string(row) + ";1H\x1b[2K";
    return colours + erased + "\x1b[H";
}
const std::string hand_back = "\x1b[0m\x1b[J";  // own attributes, the rest of the screen erased in them
// At SIGTERM and SIGHUP the dialogue's line is ended first, for the shell's word.
const std::string hand_back_ended = "\x1b[0m\r\n\x1b[J";

// What taking a screen of the given rows writes: the cursor to the last row
// and a line feed for each row, which scrolls the screen into the scrollback.
std::string scroll(int rows) { return "\x1b[" + std::to_string(rows) + "H" + std::string(rows, '\n'); }
struct FileCase {
    const char* name;
    const char* end;
    int ignored;
    std::string out;
    int status;
};

// On a file, which tells no size, nothing is scrolled or resized; the screen
// is handed back after everything written, however the program ends. A
// signal ignored from the start stays ignored, and the program hands the
// screen back when it ends later.
TEST(Screen, HandedBackAfterEverythingWritten) {
    // clang-format off
    const FileCase cases[] = {
        {"exit after a prompt without a line end", "exit", 0, taken(0) + prompt + hand_back, 1},
        {"SIGINT", "INT", 0, taken(0) + prompt + hand_back, 128 + SIGINT},
        {"SIGTERM", "TERM", 0, taken(0) + prompt + hand_back_ended, 128 + SIGTERM},
        {"SIGHUP", "HUP", 0, taken(0) + prompt + hand_back_ended, 128 + SIGHUP},
        {"SIGQUIT", "QUIT", 0, taken(0) + prompt + hand_back, 128 + SIGQUIT},
        {"SIGHUP ignored, as under nohup", "HUP", SIGHUP, taken(0) + prompt + "went on" + hand_back, 0},
        {"SIGINT ignored, as in a background job", "INT", SIGINT, taken(0) + prompt + "went on" + hand_back, 0},
    };
    // clang-format on
    for (const FileCase& c : cases) {
        const Outcome o = run_on_file(c.end, c.ignored);
        EXPECT_EQ(o.out, c.out) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
    }
}

struct TerminalCase {
    const char* name;
    unsigned short rows;
    unsigned short columns;
    const char* end;
    int ignored;
    std::string out;
    int status;
    bool stopped;
};

// On a terminal the screen moves into the scrollback first, and the window
// keeps the size the user gave it: smaller than 80 x 25 or larger, it gets
// no size request at any end, and one that tells no size is not scrolled.
TEST(Screen, ScrolledIntoTheScrollbackAndNeverResized) {
    // clang-format off
    const TerminalCase cases[] = {
        {"60 x 20, exit",     20, 60,  "exit", 0, scroll(20) + taken(20) + prompt + hand_back, 1,              false},
        {"100 x 20, SIGINT",  20, 100, "INT",  0, scroll(20) + taken(20) + prompt + hand_back, 128 + SIGINT,   false},
        {"60 x 30, SIGTERM",  30, 60,  "TERM", 0, scroll(30) + taken(30) + prompt + hand_back_ended, 128 + SIGTERM,  false},
        {"79 x 24, SIGHUP",   24, 79,  "HUP",  0, scroll(24) + taken(24) + prompt + hand_back_ended, 128 + SIGHUP,   false},
        {"60 x 20, SIGQUIT",  20, 60,  "QUIT", 0, scroll(20) + taken(20) + prompt + hand_back, 128 + SIGQUIT,  false},
        {"80 x 25, exit",     25, 80,  "exit", 0, scroll(25) + taken(25) + prompt + hand_back, 1,              false},
        {"100 x 30, SIGINT",  30, 100, "INT",  0, scroll(30) + taken(30) + prompt + hand_back, 128 + SIGINT,   false},
        {"no size",           0,  0,   "exit", 0, taken(0) + prompt + hand_back,              1,              false},
    };
    // clang-format on
    for (const TerminalCase& c : cases) {
        const Outcome o = run_on_terminal(c.rows, c.columns, c.end, c.ignored);
        EXPECT_EQ(o.out, c.out) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
    }
}

// Ctrl-Z hands the terminal back and stops the program; on continue the
// colours come back, and the end hands it all back once more. Started with
// SIGTSTP ignored, the program does not stop and hands nothing back until it
// ends.
TEST(Screen, SuspendHandsBackAndContinueTakesAgain) {
    // clang-format off
    const TerminalCase cases[] = {
        {"60 x 20", 20, 60, "TSTP", 0,
         scroll(20) + taken(20) + prompt + hand_back + colours + "went on" + hand_back, 0, true},
        {"100 x 30", 30, 100, "TSTP", 0,
         scroll(30) + taken(30) + prompt + hand_back + colours + "went on" + hand_back, 0, true},
        {"SIGTSTP ignored", 20, 60, "TSTP", SIGTSTP, scroll(20) + taken(20) + prompt + "went on" + hand_back, 0, false},
    };
    // clang-format on
    for (const TerminalCase& c : cases) {
        const Outcome o = run_on_terminal(c.rows, c.columns, c.end, c.ignored);
        EXPECT_EQ(o.out, c.out) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.stopped, c.stopped) << c.name;
    }
}

}  // namespace
