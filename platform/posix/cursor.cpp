// Where the cursor stands, asked of the terminal, and the keys that come with
// the answer kept for the line readers (cursor.hpp).
#include "cursor.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "session.hpp"

namespace platform {

namespace {

constexpr char question[] = "\x1b[6n";  // DSR 6: where is the cursor?

// Bytes read while an answer was awaited, not yet given to a reader.
char kept[4096];
std::size_t kept_from = 0;
std::size_t kept_size = 0;
// Answers still to come from questions whose wait ran out.
unsigned late = 0;
// An end of input came among the bytes kept, after them.
bool end_kept = false;

void keep(const char* bytes, std::size_t size) {
    if (kept_from > 0) {
        std::memmove(kept, kept + kept_from, kept_size);
        kept_from = 0;
    }
    if (size > sizeof kept - kept_size)
        size = sizeof kept - kept_size;  // more than a screenful of keys: the rest goes
    std::memcpy(kept + kept_size, bytes, size);
    kept_size += size;
}

// Reads a number of at most five digits at bytes[j], j moving past it.
bool number_at(const char* bytes, std::size_t size, std::size_t& j, unsigned& value) {
    value = 0;
    std::size_t digits = 0;
    while (j < size && bytes[j] >= '0' && bytes[j] <= '9' && digits < 5) {
        value = value * 10 + static_cast<unsigned>(bytes[j++] - '0');
        ++digits;
    }
    return digits > 0;
}

// Where the cursor stands, as an answer tells it.
struct Place {
    unsigned row = 0;
    unsigned column = 0;
};

// Finds an answer, "ESC [ row ; column R", in bytes: gives its place, its
// size and what it tells.
bool find_answer(const char* bytes, std::size_t size, std::size_t& at, std::size_t& length, Place& place) {
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (bytes[i] != '\x1b' || bytes[i + 1] != '[') continue;
        std::size_t j = i + 2;
        Place p;
        if (!number_at(bytes, size, j, p.row) || j >= size || bytes[j] != ';') continue;
        ++j;
        if (!number_at(bytes, size, j, p.column) || j >= size || bytes[j] != 'R') continue;
        at = i;
        length = j + 1 - i;
        place = p;
        return true;
    }
    return false;
}

// Takes the answer out of bytes, where it is there; gives the new size.
std::size_t without_answer(char* bytes, std::size_t size, bool& found, Place& place) {
    std::size_t at = 0;
    std::size_t length = 0;
    found = find_answer(bytes, size, at, length, place);
    if (!found) return size;
    std::memmove(bytes + at, bytes + at + length, size - at - length);
    return size - length;
}

long now_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

namespace {

// Asks, and reads the answer; `waiting` bytes were typed before the
// question, among which a NUL is an end of input that waited in the
// terminal's usual mode (its change to this mode made it one).
bool ask(Place& place, std::size_t waiting) {
    if (posix::write_all(STDOUT_FILENO, question, sizeof question - 1) != 0) return false;
    char got[sizeof kept];
    std::size_t size = 0;
    bool found = false;
    const long until = now_ms() + posix::answer_wait_ms;
    while (!found) {
        const long left = until - now_ms();
        if (left <= 0 || size == sizeof got) break;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        const int n = poll(&in, 1, static_cast<int>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        const ssize_t r = read(STDIN_FILENO, got + size, sizeof got - size);
        if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (r <= 0) break;  // the end of input, or a failure: the readers meet it next
        size += static_cast<std::size_t>(r);
        size = without_answer(got, size, found, place);
    }
    // The answer comes after what was typed before the question, which
    // taking it out leaves in place.
    const void* end = std::memchr(got, '\0', waiting < size ? waiting : size);
    if (end != nullptr) {
        size = static_cast<std::size_t>(static_cast<const char*>(end) - got);
        end_kept = true;
    }
    keep(got, size);
    if (!found) ++late;
    return found;
}

}  // namespace

bool posix::ask_cursor(unsigned& row, unsigned& column) {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0) return false;
    Place place;
    if ((mode.c_lflag & (ECHO | ICANON)) == 0) {
        if (!ask(place, 0)) return false;
    } else {
        // The terminal's usual mode would show the answer and hold it, with
        // what was typed, until a line end: it is changed for the question
        // and put back, where the program may change it (in the
        // foreground), and not where an end of input waits alone, which
        // only a read in this mode takes.
        const pid_t foreground = tcgetpgrp(STDIN_FILENO);  // -1: not the controlling terminal
        if (foreground != -1 && foreground != getpgrp()) return false;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        int waiting = 0;
        if (poll(&in, 1, 0) == 1 && (in.revents & POLLIN) != 0 &&
            ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0)
            return false;
        keep_modes();  // a signal meanwhile puts these back
        termios quiet = mode;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
        quiet.c_cc[VMIN] = 1;
        quiet.c_cc[VTIME] = 0;
        if (tcsetattr(STDIN_FILENO, TCSANOW, &quiet) != 0) return false;
        if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting < 0) waiting = 0;
        const bool told = ask(place, static_cast<std::size_t>(waiting));
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
        if (!told) return false;
    }
    row = place.row;
    column = place.column;
    return true;
}

ssize_t posix::read_typed(char* bytes, std::size_t size) {
    if (kept_size > 0) {
        const std::size_t n = size < kept_size ? size : kept_size;
        std::memcpy(bytes, kept + kept_from, n);
        kept_from += n;
        kept_size -= n;
        if (kept_size == 0) kept_from = 0;
        return static_cast<ssize_t>(n);
    }
    if (end_kept) return 0;
    const ssize_t n = read(STDIN_FILENO, bytes, size);
    if (n <= 0 || late == 0) return n;
    bool found = false;
    Place ignored;
    const std::size_t left = without_answer(bytes, static_cast<std::size_t>(n), found, ignored);
    if (!found) return n;
    --late;
    if (left == 0) {
        errno = EAGAIN;
        return -1;
    }
    return static_cast<ssize_t>(left);
}

bool posix::typed_kept() { return kept_size > 0 || end_kept; }

}  // namespace platform
