// Streams of the platform's own over standard output: glibc's and the BSDs'
// fopencookie, or macOS's funopen, the one call outside POSIX in the
// platform. glibc declares fopencookie with its extensions, which g++ and
// clang++ ask for on Linux whatever the program (libstdc++ needs them).
#include "stream.hpp"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "session.hpp"

namespace platform {

namespace {

using Seen = void (*)(const char*, std::size_t);

constexpr std::size_t streams_max = 1;  // the dialogue's
constexpr std::size_t buffer_size = 4096;
char buffers[streams_max][buffer_size];
// A stream's cookie points at its element here, so the elements must outlive the streams.
Seen seen_by[streams_max];
std::size_t streams_made = 0;
// A later successful write does not clear it.
int last_error = 0;

// The block reaches seen before the write, so it is seen even when the write then fails. Success
// reports the full size, since write_all has already continued past partial writes.
long write_block(void* cookie, const char* bytes, std::size_t size) {
    const Seen seen = *static_cast<Seen*>(cookie);
    if (seen != nullptr) seen(bytes, size);
    const int error = posix::write_all(STDOUT_FILENO, bytes, size);
    if (error == 0) return static_cast<long>(size);
    last_error = error;
    // write_all leaves errno as it was, so the reason must be set here.
    errno = error;
    return -1;
}

#if defined(__APPLE__) || (!defined(__GLIBC__) && !defined(__FreeBSD__) && !defined(__NetBSD__))
int funopen_write(void* cookie, const char* bytes, int size) {
    return static_cast<int>(write_block(cookie, bytes, static_cast<std::size_t>(size)));
}
#else
ssize_t cookie_write(void* cookie, const char* bytes, std::size_t size) {
    return write_block(cookie, bytes, size);
}
#endif

}  // namespace

std::FILE* posix::terminal_stream(Seen seen) {
    // With streams_max at 1, a second call after a success gives null, even once that stream is
    // closed: the count never goes down.
    if (streams_made == streams_max) return nullptr;
    Seen* cookie = &seen_by[streams_made];
    *cookie = seen;
#if defined(__APPLE__) || (!defined(__GLIBC__) && !defined(__FreeBSD__) && !defined(__NetBSD__))
    std::FILE* f = funopen(cookie, nullptr, funopen_write, nullptr, nullptr);
#else
    cookie_io_functions_t functions{};
    functions.write = cookie_write;
    std::FILE* f = fopencookie(cookie, "w", functions);
#endif
    if (f == nullptr) return nullptr;
    // Must precede any output on f; the buffer is static because stdio keeps using it after the
    // return.
    std::setvbuf(f, buffers[streams_made], _IOLBF, buffer_size);
    ++streams_made;
    return f;
}

int posix::last_write_error() { return last_error; }

}  // namespace platform
