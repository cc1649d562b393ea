// A program's run on POSIX, through posix_spawn.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "run.hpp"
#include "testing/temporary_file.hpp"

namespace frontend::testing {

const char* unavailable(Output) { return nullptr; }

Outcome run(const char* program, const std::string& input, Output output,
            const std::vector<const char*>& arguments) {
    std::FILE* in = circ::testing::temporary_file();
    std::FILE* out = circ::testing::temporary_file();
    std::FILE* err = circ::testing::temporary_file();
    // The child reads through the descriptor, not this stream, so the text must leave the stdio
    // buffer and the offset return to 0 before the spawn.
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);
    int out_fd = fileno(out);
    int pipe_fds[2] = {-1, -1};
    if (output == Output::full_device) out_fd = open("/dev/full", O_WRONLY);
    if (output == Output::closed_pipe || output == Output::closed_pipe_sigpipe_ignored) {
        if (pipe(pipe_fds) == 0) {
            // With the read end closed before the child starts, its first write to the pipe
            // already finds no reader.
            close(pipe_fds[0]);
            out_fd = pipe_fds[1];
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(in), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    // The child inherits an ignored SIGPIPE, as from a shell that ignores it.
    struct sigaction old_pipe {};
    struct sigaction ignore {};
    // Spawning keeps an ignored signal ignored, so SIG_DFL is set explicitly for the other
    // outputs: otherwise a test run started with SIGPIPE ignored would pass that on.
    ignore.sa_handler = output == Output::closed_pipe_sigpipe_ignored ? SIG_IGN : SIG_DFL;
    sigaction(SIGPIPE, &ignore, &old_pipe);

    std::vector<char*> argv{const_cast<char*>(program)};
    for (const char* argument : arguments) argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    static char* no_environment[] = {nullptr};
    pid_t pid = 0;
    // The status stays -1 when the spawn fails, which no exit status or signal can give.
    Outcome o{"", "", -1};
    if (posix_spawn(&pid, program, &actions, nullptr, argv.data(), no_environment) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        // A child ended by SIGPIPE, signal 13, gives 128 + 13 = 141.
        o.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }
    sigaction(SIGPIPE, &old_pipe, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    o.input_read = static_cast<long>(lseek(fileno(in), 0, SEEK_CUR));  // the offset is shared with the child
    // Only the descriptor opened here is closed: otherwise out_fd belongs to the stream out, which
    // fclose closes, or is the pipe's write end, closed next.
    if (output == Output::full_device) close(out_fd);
    if (pipe_fds[1] >= 0) close(pipe_fds[1]);
    // Empty when standard output went to the device or the pipe.
    o.out = circ::testing::contents(out);
    o.err = circ::testing::contents(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return o;
}

}  // namespace frontend::testing
