// Files written whole or not at all: created new, made durable with fsync,
// put in place with rename(2), which replaces the old file in one step.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

std::FILE* create_new_file(const char* path, bool& exists, const char*& reason) {
    exists = false;
    reason = nullptr;
    // 0666 less the umask, as fopen would create it.
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        exists = errno == EEXIST;
        reason = std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        close(fd);
        unlink(path);
    }
    return file;
}

bool close_durably(std::FILE* file, const char*& reason) {
    reason = nullptr;
    int error = 0;
    errno = 0;
    if (std::fflush(file) != 0 || std::ferror(file)) error = errno != 0 ? errno : EIO;
    if (error == 0 && fsync(fileno(file)) != 0 && errno != EINVAL)
        error = errno;  // EINVAL: no device to sync
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) reason = std::strerror(error);
    return error == 0;
}

bool replace_file(const char* from, const char* to, const char*& reason) {
    reason = nullptr;
    if (std::rename(from, to) == 0) return true;
    reason = std::strerror(errno);
    return false;
}

}  // namespace platform
