// Runs a built program as a user's shell would, with typed lines on its
// standard input, and collects what it wrote and how it ended.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace programs::testing {

struct Outcome {
    std::string out;
    std::string err;
    int status;  // the exit status, or 128 + the signal that ended it
};

inline std::string slurp(std::FILE* f) {
    std::string text;
    std::rewind(f);
    for (int c; (c = std::getc(f)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

// Runs program with input on standard input (a file, as a pipe or a
// redirection gives it), standard output and error captured.
inline Outcome run(const char* program, const std::string& input, char* const* env = nullptr) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(in), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    char* argv[] = {const_cast<char*>(program), nullptr};
    static char* no_env[] = {nullptr};
    pid_t pid = 0;
    Outcome o{"", "", -1};
    if (posix_spawn(&pid, program, &actions, nullptr, argv, env != nullptr ? env : no_env) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    o.out = slurp(out);
    o.err = slurp(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return o;
}

}  // namespace programs::testing
