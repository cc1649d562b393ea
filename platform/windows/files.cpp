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

bool file_place(const char* path, char* place, std::size_t room, const char*& reason) {
    reason = nullptr;
    const std::size_t n = std::strlen(path);
    if (n >= room) {
        reason = std::strerror(ENAMETOOLONG);
        return false;
    }
    std::memcpy(place, path, n + 1);
    // A link or a junction is replaced by the file itself, as MoveFileEx
    // replaces it.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // nothing there yet
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        reason = std::strerror(EISDIR);
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        reason = windows::system_message(ERROR_ACCESS_DENIED);
        if (reason == nullptr) reason = std::strerror(EACCES);
        return false;
    }
    return true;
}

// A file's permissions on Windows are its folder's, inherited by the new
// file; a read-only file was refused by file_place.
void keep_attributes(std::FILE*, const char*) {}

void guard_file(const char*) {}
void release_file() {}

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
        reason = std::strerror(errno);
        _close(fd);
        _unlink(path);
    }
    return file;
}

bool close_durably(std::FILE* file, const char*& reason) {
    reason = nullptr;
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (written && _commit(_fileno(file)) != 0) written = false;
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
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    reason = windows::system_message(GetLastError());
    if (reason == nullptr) reason = "the file could not be put in place";
    return false;
}

}  // namespace platform
