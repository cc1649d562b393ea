// The line editor as the dialogue reads through it, on a pseudo-terminal
// where the keys are typed before the program starts, all at once, as a
// paste or typing ahead gives them.
#include <gtest/gtest.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/tests/pseudo_terminal.hpp"
#include "testing/temporary_file.hpp"

namespace {

// What the fixture reported for `reads` reads of what was typed; "(hung)"
// when it still waited after ten seconds.
std::string lines_read(const std::string& typed, int reads) {
    platform::testing::PseudoTerminal terminal;
    std::FILE* report = circ::testing::temporary_file();
    if (!platform::testing::open_pseudo_terminal(terminal, 25, 80)) return "(no terminal)";
    if (write(terminal.master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        return "(not typed)";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, terminal.terminal, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, terminal.terminal, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(report), STDERR_FILENO);
    const std::string count = std::to_string(reads);
    char* argv[] = {const_cast<char*>(EDITOR_FIXTURE), const_cast<char*>(count.c_str()), nullptr};
    char term[] = "TERM=xterm";
    char* environment[] = {term, nullptr};
    pid_t pid = -1;
    const bool started = posix_spawn(&pid, EDITOR_FIXTURE, &actions, nullptr, argv, environment) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(terminal.terminal);
    if (!started) return "(not started)";
    const platform::testing::Ending e = platform::testing::collect(terminal, pid, 10);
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

}  // namespace
