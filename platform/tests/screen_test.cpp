// How the screen is handed back, seen in what a program leaves on its
// standard output (a file here, so that every byte can be read back).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    std::string out;
    int status;  // the exit status, or 128 + the signal that ended it
};

// Runs the fixture with the given end, started with `ignored` ignored (0 for
// none) as nohup or a shell's background job starts a program.
Outcome run_fixture(const char* end, int ignored) {
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return {"(no temporary file)", -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    struct sigaction old {};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (ignored != 0) sigaction(ignored, &ignore, &old);  // an ignored signal stays so across exec

    char* argv[] = {const_cast<char*>(SCREEN_FIXTURE), const_cast<char*>(end), nullptr};
    static char* no_environment[] = {nullptr};
    pid_t pid = 0;
    Outcome o{"", -1};
    if (posix_spawn(&pid, SCREEN_FIXTURE, &actions, nullptr, argv, no_environment) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    if (ignored != 0) sigaction(ignored, &old, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    std::rewind(out);
    for (int c; (c = std::getc(out)) != EOF;) o.out.push_back(static_cast<char>(c));
    std::fclose(out);
    return o;
}

const std::string resize = "\x1b[8;25;80t";
const std::string prompt = "point 3 - y [4.121] ? ";
const std::string reset = "\x1b[0m";

struct Case {
    const char* name;
    const char* end;
    int ignored;
    std::string out;
    int status;
};

// The screen is handed back after everything written, however the program
// ends; a signal ignored from the start stays ignored, and the program
// hands the screen back when it ends later.
TEST(Screen, HandedBackAfterEverythingWritten) {
    const Case cases[] = {
        {"exit after a prompt without a line end", "exit", 0, resize + prompt + reset, 1},
        {"SIGINT", "INT", 0, resize + prompt + reset, 128 + SIGINT},
        {"SIGTERM", "TERM", 0, resize + prompt + reset, 128 + SIGTERM},
        {"SIGHUP", "HUP", 0, resize + prompt + reset, 128 + SIGHUP},
        {"SIGHUP ignored, as under nohup", "HUP", SIGHUP, resize + prompt + "went on" + reset, 0},
        {"SIGINT ignored, as in a background job", "INT", SIGINT, resize + prompt + "went on" + reset, 0},
    };
    for (const Case& c : cases) {
        const Outcome o = run_fixture(c.end, c.ignored);
        EXPECT_EQ(o.out, c.out) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
    }
}

}  // namespace
