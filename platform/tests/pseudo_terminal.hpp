// A pseudo-terminal for a program that a test starts: the program's end of
// it, and the test's end, from which the test reads what the program wrote.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace platform::testing {

struct PseudoTerminal {
    int master = -1;    // the test's end
    int terminal = -1;  // the program's end
};

// Opens a pseudo-terminal of rows x columns (0 x 0: one that nobody gave a
// size) in its usual mode, except that it passes the program's output as
// written, without a carriage return before each line feed. Gives false
// when there is none.
inline bool open_pseudo_terminal(PseudoTerminal& p, unsigned short rows, unsigned short columns) {
    p.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (p.master < 0 || grantpt(p.master) != 0 || unlockpt(p.master) != 0) return false;
    p.terminal = open(ptsname(p.master), O_RDWR | O_NOCTTY);
    if (p.terminal < 0) return false;
    termios mode{};
    tcgetattr(p.terminal, &mode);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(p.terminal, TCSANOW, &mode);
    const winsize size{rows, columns, 0, 0};
    ioctl(p.terminal, TIOCSWINSZ, &size);
    return true;
}

// Starts argv[0] (looked up in PATH) with the terminal as its standard
// input and output, err as its standard error and `environment` as its
// environment, in a process group of its own (not orphaned, so that a stop
// signal stops it). Closes the program's end of the terminal in the test.
// Gives the process, or -1.
inline pid_t start_on_terminal(PseudoTerminal& p, std::FILE* err, char* const argv[],
                               char* const environment[]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, p.terminal, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, p.terminal, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv, environment) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(p.terminal);
    p.terminal = -1;
    return pid;
}

struct Ending {
    std::string out;  // what the program wrote to the terminal
    int status;       // its exit status, or 128 + the signal that ended it; -1 when it was still running
    bool stopped;     // whether it stopped, and was continued
};

// Collects what the program pid writes to the terminal until it ends, and
// continues it whenever it stops; a program still running after `seconds`
// is killed. Where answer is given, each question for the cursor's place
// (DSR 6, "ESC [ 6 n") is answered with it, as a terminal answers; else,
// as under script(1), none is. Closes the test's end.
inline Ending collect(PseudoTerminal& p, pid_t pid, int seconds, const char* answer = nullptr) {
    Ending e{"", -1, false};
    std::size_t asked = 0;  // where in the output the questions answered end
    auto drain = [&](int wait_ms) {
        pollfd in{p.master, POLLIN, 0};
        char buffer[256];
        while (poll(&in, 1, wait_ms) == 1 && (in.revents & POLLIN) != 0) {
            const ssize_t n = read(p.master, buffer, sizeof buffer);
            if (n <= 0) break;
            e.out.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t at;
                 answer != nullptr && (at = e.out.find("\x1b[6n", asked)) != std::string::npos;) {
                asked = at + 4;
                const std::size_t size = std::char_traits<char>::length(answer);
                if (write(p.master, answer, size) != static_cast<ssize_t>(size)) answer = nullptr;
            }
        }
    };
    const time_t give_up = time(nullptr) + seconds;
    for (;;) {
        drain(20);
        int wstatus = 0;
        const pid_t done = waitpid(pid, &wstatus, WNOHANG | WUNTRACED);
        if (done == pid && WIFSTOPPED(wstatus)) {
            e.stopped = true;
            kill(pid, SIGCONT);
        } else if (done == pid) {
            e.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
            break;
        } else if (time(nullptr) > give_up) {
            kill(pid, SIGKILL);
            waitpid(pid, &wstatus, 0);
            break;
        }
    }
    drain(200);
    close(p.master);
    return e;
}

}  // namespace platform::testing
