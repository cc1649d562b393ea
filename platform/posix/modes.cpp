// The terminal's modes as found, noted once and put back at every hand-back.
#include "platform/posix/modes.hpp"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

termios found{};
volatile sig_atomic_t kept = 0;  // whether found holds the modes; set once, before any handler reads it

}  // namespace

void posix::keep_modes() {
    if (kept != 0) return;
    if (tcgetattr(STDIN_FILENO, &found) == 0) kept = 1;
}

void posix::put_back_modes() {
    if (kept == 0) return;
    const int saved = errno;
    // -1: not the controlling terminal, which no job owns.
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground == -1 || foreground == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &found);
    errno = saved;
}

}  // namespace platform
