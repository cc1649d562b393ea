// The terminal session on POSIX: the state that the signal handlers touch,
// the one installer and the handlers themselves.
//
// Events, what each does, and what it reads (r) and writes (w):
//
// clang-format off
//   event          handler              does                                 state
//   exit           hand_back_at_exit    flushes stdout, hands back           r found, the screen
//   SIGINT, TERM,  hand_back_at_signal  hands back, then ends the program    r found, the screen, reading, rest
//   HUP, QUIT                           by the same signal (SA_RESETHAND)
//   SIGTSTP        suspend_at_signal    notes the modes in force, hands      w at_stop; r as a hand-back
//                                       back, stops; once continued, takes
//                                       SIGTSTP again
//   SIGCONT        continue_at_signal   the modes of the stop again, the     r at_stop, the screen;
//                                       colours again, a continue for the    w continues, wake
//                                       main line
//   SIGWINCH       resize_at_signal     a resize for the main line           w resizes, wake
// clang-format on
//
// A hand-back puts back the modes as found (found) and, where the screen was
// taken, writes what stands right of the cursor of a line being read (rest),
// so that the cursor passes it, then has the screen (screen.cpp, which keeps
// its state and writes its sequences) give the terminal its own attributes
// and erase from there to the end of the screen. The main line sets
// everything a handler reads before it publishes it: the flags that publish
// (modes_kept, reading, rest_size, and the screen's) are lock-free atomics,
// stored after the plain data they guard, so that a handler that sees the
// flag sees the data.
//
// Every handler is installed with SA_RESTART, so that a write held up by
// Ctrl-S or interrupted by a resize goes on; the main line learns of a
// continue and a resize through a pipe it polls (wait_for_input), and does
// the redrawing there. The handlers call only async-signal-safe functions
// (write, poll, tcgetattr, tcsetattr, tcgetpgrp, getpgrp, sigaction,
// sigprocmask, raise) and build nothing but in fixed buffers.
#include "session.hpp"

#include "cursor.hpp"
#include "screen.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace platform {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handlers read flags that need no lock");
static_assert(std::atomic<std::size_t>::is_always_lock_free, "the handlers read sizes that need no lock");
static_assert(std::atomic<unsigned>::is_always_lock_free, "the handlers count events without a lock");

// The modes of standard input as found, and as they were at a stop.
termios found{};
std::atomic<bool> modes_kept{false};
termios at_stop{};
std::atomic<bool> at_stop_kept{false};

// The line being read.
std::atomic<bool> reading{false};
char rest[posix::line_rest_max];
std::atomic<std::size_t> rest_size{0};

// Events for the main line: counted by the handlers, and a byte in the pipe
// to wake a poll.
std::atomic<unsigned> continues{0};
std::atomic<unsigned> resizes{0};
int wake[2] = {-1, -1};

struct sigaction suspend_action {};

void wake_main_line() {
    if (wake[1] < 0) return;
    const char byte = 0;
    const ssize_t ignored = write(wake[1], &byte, 1);  // a full pipe wakes the poll already
    (void)ignored;
}

// A change from the background would stop the program (SIGTTOU): the
// terminal belongs to the foreground job. -1: not the controlling terminal.
bool may_set_modes() {
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    return foreground == -1 || foreground == getpgrp();
}

void put_back_modes() {
    if (!modes_kept.load()) return;
    if (may_set_modes()) tcsetattr(STDIN_FILENO, TCSANOW, &found);
}

// The modes as found and, where the screen is taken, the rest of a line
// being read, the terminal's own attributes and the rest of the screen
// erased in them; end_line ends the dialogue's line first.
void hand_back(bool end_line = false) {
    put_back_modes();
    if (!posix::screen_is_taken()) return;
    if (reading.load()) {
        const std::size_t n = rest_size.load();
        posix::write_all(STDOUT_FILENO, rest, n);
    }
    posix::write_own_attributes(end_line);
}

extern "C" void hand_back_at_exit() {
    // exit() runs this before it flushes the streams: what the program wrote
    // comes first, in the dialogue's colours.
    std::fflush(stdout);
    hand_back();
}

// Runs with the signal's disposition already back at its default
// (SA_RESETHAND), so raising it again ends the program by it.
// At Ctrl-C (and Ctrl-\) the shell starts a line of its own; at SIGTERM
// and SIGHUP it writes where the cursor stands, and the line is ended here.
extern "C" void hand_back_at_signal(int signal) {
    const int saved = errno;
    hand_back(signal == SIGTERM || signal == SIGHUP);
    raise(signal);
    errno = saved;
}

// Hands the terminal back and stops as SIGTSTP's default action does; once
// continued, takes SIGTSTP again.
extern "C" void suspend_at_signal(int) {
    const int saved = errno;
    if (modes_kept.load() && tcgetattr(STDIN_FILENO, &at_stop) == 0) at_stop_kept.store(true);
    hand_back();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigset_t before;
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    raise(SIGTSTP);  // stops here, and returns once continued
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &suspend_action, nullptr);
    errno = saved;
}

extern "C" void continue_at_signal(int) {
    const int saved = errno;
    if (at_stop_kept.exchange(false) && may_set_modes()) tcsetattr(STDIN_FILENO, TCSANOW, &at_stop);
    posix::write_colours_again();
    continues.fetch_add(1);
    wake_main_line();
    errno = saved;
}

extern "C" void resize_at_signal(int) {
    const int saved = errno;
    resizes.fetch_add(1);
    wake_main_line();
    errno = saved;
}

// Installs handler for signal unless the program was started with it
// ignored: whoever did that meant the program to go on.
void catch_unless_ignored(int signal, const struct sigaction& action) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    sigaction(signal, &action, nullptr);
}

void make_wake_pipe() {
    if (pipe(wake) != 0) {
        wake[0] = wake[1] = -1;
        return;
    }
    for (int fd : wake) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
}

}  // namespace

void posix::keep_modes() {
    if (modes_kept.load()) return;
    if (tcgetattr(STDIN_FILENO, &found) == 0) modes_kept.store(true);
}

void posix::install_session() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    make_wake_pipe();
    std::atexit(hand_back_at_exit);
    struct sigaction end {};
    end.sa_handler = hand_back_at_signal;
    sigemptyset(&end.sa_mask);
    end.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) catch_unless_ignored(signal, end);
    suspend_action.sa_handler = suspend_at_signal;
    sigemptyset(&suspend_action.sa_mask);
    suspend_action.sa_flags = SA_RESTART;
    catch_unless_ignored(SIGTSTP, suspend_action);
    struct sigaction again {};
    again.sa_handler = continue_at_signal;
    sigemptyset(&again.sa_mask);
    again.sa_flags = SA_RESTART;
    catch_unless_ignored(SIGCONT, again);
    struct sigaction resize {};
    resize.sa_handler = resize_at_signal;
    sigemptyset(&resize.sa_mask);
    resize.sa_flags = SA_RESTART;
    catch_unless_ignored(SIGWINCH, resize);
}

int posix::write_all(int fd, const char* text, std::size_t size) {
    const int saved = errno;
    int error = 0;
    while (size > 0) {
        const ssize_t n = write(fd, text, size);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            if (errno == EAGAIN) {
                pollfd out{fd, POLLOUT, 0};
                poll(&out, 1, 100);
            }
            continue;
        }
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0) {
            error = EIO;
            break;
        }
        text += n;
        size -= static_cast<std::size_t>(n);
    }
    errno = saved;
    return error;
}

void posix::hand_back_now() {
    hand_back();
    screen_handed_back_for_good();
}

void posix::set_reading(bool now) {
    if (!now) rest_size.store(0);
    reading.store(now);
}

void posix::set_line_rest(const char* bytes, std::size_t size) {
    rest_size.store(0);
    if (size > line_rest_max) size = line_rest_max;
    std::memcpy(rest, bytes, size);
    rest_size.store(size);
}

posix::Events posix::wait_for_input() {
    static unsigned continues_seen = 0;
    static unsigned resizes_seen = 0;
    for (;;) {
        Events e{false, false};
        const unsigned c = continues.load();
        const unsigned r = resizes.load();
        e.continued = c != continues_seen;
        e.resized = r != resizes_seen;
        continues_seen = c;
        resizes_seen = r;
        if (e.continued || e.resized || typed_kept()) return e;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake[0], POLLIN, 0}};
        const int n = poll(fds, wake[0] >= 0 ? 2 : 1, -1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return e;  // the read that follows tells what is wrong
        if ((fds[1].revents & POLLIN) != 0) {
            char drained[64];
            while (read(wake[0], drained, sizeof drained) > 0) {
            }
        }
        if (fds[0].revents != 0) return e;
    }
}

posix::Size posix::window_size() {
    winsize w{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {0, 0};
    return {w.ws_row, w.ws_col};
}

}  // namespace platform
