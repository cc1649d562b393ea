#include "programs/frontend/finish.hpp"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace frontend {

namespace {

// Why earlier writes to standard output failed, when the failed flush that
// knew it (a prompt's, inside the dialogue) has gone and taken its data
// with it. A pipe or socket whose reader has gone reports an error to poll;
// a device that refuses every write (/dev/full) refuses an empty one too.
int reason_of_earlier_failure() {
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, 0) == 1 && (out.revents & POLLERR) != 0) return EPIPE;
    errno = 0;
    if (write(STDOUT_FILENO, "", 0) < 0) return errno;
    return 0;
}

}  // namespace

int finish(const char* name, int status) {
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int reason = errno;
    if (flushed && !std::ferror(stdout)) return status;
    if (flushed || reason == 0) reason = reason_of_earlier_failure();
    if (reason == EPIPE) {
        signal(SIGPIPE, SIG_DFL);
        raise(SIGPIPE);
    }
    if (reason != 0) {
        std::fprintf(stderr, "%s: write error: %s\n", name, std::strerror(reason));
    } else {
        std::fprintf(stderr, "%s: write error\n", name);
    }
    return exit_failure;
}

}  // namespace frontend
