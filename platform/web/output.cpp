// Standard output of a web page's module goes to the browser's console log,
// line by line, through Emscripten's own writer, which takes every byte.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

bool output_arrived(const char*& reason) {
    reason = nullptr;
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    if (errno != 0) reason = std::strerror(errno);
    return false;
}

}  // namespace platform
