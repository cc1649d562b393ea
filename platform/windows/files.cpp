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

namespace platform {

namespace {

char message[256];

// The system's message for an error code, without its final period and line
// end, in English where Windows has it; null when there is none.
const char* system_message(DWORD code) {
    constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD n = FormatMessageA(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), message,
                             sizeof message, nullptr);
    if (n == 0) n = FormatMessageA(flags, nullptr, code, 0, message, sizeof message, nullptr);
    while (n > 0 && (message[n - 1] == '\r' || message[n - 1] == '\n' || message[n - 1] == ' ' ||
                     message[n - 1] == '.')) {
        --n;
    }
    if (n == 0) return nullptr;
    message[n] = '\0';
    return message;
}

}  // namespace

std::FILE* create_new_file(const char* path, bool& exists, const char*& reason) {
    exists = false;
    reason = nullptr;
    const int fd =
        _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        exists = errno == EEXIST;
        reason = system_message(_doserrno);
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
        reason = code != 0 ? system_message(code) : nullptr;
        if (reason == nullptr) reason = std::strerror(errno);
    }
    return written;
}

bool replace_file(const char* from, const char* to, const char*& reason) {
    reason = nullptr;
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    reason = system_message(GetLastError());
    if (reason == nullptr) reason = "the file could not be put in place";
    return false;
}

}  // namespace platform
