#include "console/src/restore.hpp"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace console::detail {

namespace {

constexpr char reset[] = "\x1b[0m";  // SGR 0: the terminal's own colours and attributes

// Async-signal-safe: write(2) only.
void write_reset() {
    const ssize_t written = write(STDOUT_FILENO, reset, sizeof reset - 1);
    (void)written;  // nothing better to do at the end than to try
}

extern "C" void reset_at_exit() {
    std::fflush(stdout);  // what the program wrote comes first, in its colours
    write_reset();
}

// Runs with the signal's disposition already back at its default
// (SA_RESETHAND), so raising it again ends the program by it.
extern "C" void reset_at_signal(int signal) {
    write_reset();
    raise(signal);
}

}  // namespace

void restore_at_end() {
    std::atexit(reset_at_exit);
    struct sigaction action {};
    action.sa_handler = reset_at_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace console::detail
