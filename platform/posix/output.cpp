// Whether everything written to standard output arrived, and why not.
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"
#include "session.hpp"
#include "stream.hpp"

namespace platform {

namespace {

// Why earlier writes to standard output failed, when the failed flush that
// knew it (a prompt's, inside the dialogue) has gone and taken its data with
// it. A pipe or socket whose reader has gone says so to poll: Linux with
// POLLERR, the BSDs and macOS with POLLHUP. A device that refuses every
// write (/dev/full) refuses an empty one too.
int reason_of_earlier_failure() {
    struct stat file {};
    const bool channel =
        fstat(STDOUT_FILENO, &file) == 0 && (S_ISFIFO(file.st_mode) || S_ISSOCK(file.st_mode));
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (channel && poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP)) != 0) return EPIPE;
    errno = 0;
    if (write(STDOUT_FILENO, "", 0) < 0) return errno;
    return 0;
}

}  // namespace

bool output_arrived(const char*& reason) {
    reason = nullptr;
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int error = errno;
    if (flushed && !std::ferror(stdout)) return true;
    if (flushed) error = 0;
    // A terminal's stream keeps the reason of its failed write.
    if (error == 0) error = posix::last_write_error();
    if (error == 0) error = reason_of_earlier_failure();
    if (error != 0) reason = std::strerror(error);
    // The caller's message then stands on the terminal's own colours.
    posix::hand_back_now();
    return false;
}

}  // namespace platform
