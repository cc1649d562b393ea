// The screen taken on a POSIX terminal, and handed back at exit and at the
// signals that end a program.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "platform/platform.hpp"

namespace platform {

namespace {

constexpr char window_80x25[] = "\x1b[8;25;80t";  // xterm: resize the text area
constexpr char reset[] = "\x1b[0m";               // SGR 0: the terminal's own colours and attributes

// Async-signal-safe: write(2) only.
void hand_back() {
    const ssize_t written = write(STDOUT_FILENO, reset, sizeof reset - 1);
    (void)written;  // nothing better to do at the end than to try
}

extern "C" void hand_back_at_exit() {
    // exit() runs this before it flushes the streams: what the program wrote
    // comes first, in the dialogue's colours.
    std::fflush(stdout);
    hand_back();
}

// Runs with the signal's disposition already back at its default
// (SA_RESETHAND), so raising it again ends the program by it.
extern "C" void hand_back_at_signal(int signal) {
    hand_back();
    raise(signal);
}

}  // namespace

Screen take_screen() {
    std::atexit(hand_back_at_exit);
    struct sigaction action {};
    action.sa_handler = hand_back_at_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        // Whoever started the program with a signal ignored meant it to go on.
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
    std::fputs(window_80x25, stdout);
    return Screen::by_sequences;
}

}  // namespace platform
