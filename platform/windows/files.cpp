// Files written whole or not at all: created new (_O_EXCL), made durable
// with _commit, put in place with MoveFileEx, which replaces the old file.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"
#include "system_message.hpp"

namespace platform {

// Gives null on failure, with the reason set; exists is true only when path was already taken, and
// that file stays untouched.
std::FILE* create_new_file(const char* path, bool& exists, const char*& reason) {
    exists = false;
    reason = nullptr;
    const int fd =
        _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        exists = errno == EEXIST;
        reason = windows::system_message(_doserrno);
        if (reason == nullptr) reason = std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        // Read before _close and _unlink, which may change errno; the new, still empty file then
        // goes, so the path is free again.
        reason = std::strerror(errno);
        _close(fd);
        _unlink(path);
    }
    return file;
}

bool close_durably(std::FILE* file, const char*& reason) {
    reason = nullptr;
    // ferror catches an earlier failed write that a later successful flush would not show.
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (written && _commit(_fileno(file)) != 0) written = false;
    // Kept before fclose, which may change _doserrno; it is 0 when only the close fails, and errno
    // then gives the reason.
    const DWORD code = written ? 0 : _doserrno;
    if (std::fclose(file) != 0) written = false;
    if (!written) {
        reason = code != 0 ? windows::system_message(code) : nullptr;
        if (reason == nullptr) reason = std::strerror(errno);
    }
    return written;
}

bool replace_file(const char* from, const char* to, const char*& reason) {
    reason = nullptr;
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, so both paths must be on one.
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    reason = windows::system_message(GetLastError());
    if (reason == nullptr) reason = "the file could not be put in place";
    return false;
}

}  // namespace platform
