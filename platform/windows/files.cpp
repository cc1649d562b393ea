// Files written whole or not at all: created new (CREATE_NEW), made durable
// with _commit, put in place with MoveFileEx, which replaces the old file.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files.hpp"
#include "platform/platform.hpp"
#include "system_message.hpp"

namespace platform {

namespace {

// The system's reason for code, or else the C library's for number.
const char* reason_for(DWORD code, int number) {
    const char* reason = windows::system_message(code);
    return reason != nullptr ? reason : std::strerror(number);
}

}  // namespace

bool file_place(const char* path, char* place, std::size_t room, const char*& reason) {
    reason = nullptr;
    const std::size_t n = std::strlen(path);
    if (n >= room) {
        reason = std::strerror(ENAMETOOLONG);
        return false;
    }
    std::memcpy(place, path, n + 1);
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // nothing there yet
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        reason = std::strerror(EISDIR);
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // A symbolic link: written through to the file it leads to, as an
        // editor writes through one, found by the system itself, every link
        // followed. One that leads to no file is refused with the system's
        // reason: the name it gives is the link's own business (relative to
        // the link, to a drive, to another machine) and is not guessed at.
        HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            reason = reason_for(GetLastError(), ENOENT);
            return false;
        }
        const DWORD length = GetFinalPathNameByHandleA(file, place, static_cast<DWORD>(room),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        const DWORD code = GetLastError();
        CloseHandle(file);
        if (length == 0 || length >= room) {
            std::memcpy(place, path, n + 1);
            reason = length == 0 ? reason_for(code, ENOENT) : std::strerror(ENAMETOOLONG);
            return false;
        }
        attributes = GetFileAttributesA(place);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            reason = std::strerror(EISDIR);
            return false;
        }
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        reason = reason_for(ERROR_ACCESS_DENIED, EACCES);
        return false;
    }
    return true;
}

// A file's permissions on Windows are its folder's, inherited by the new
// file; a read-only file was refused by file_place.
void keep_attributes(std::FILE*, const char*) {}

namespace {

// The name the console handler removes while its file is being written.
// The lock makes the file's creation with its name kept, and its end (put
// in its place or removed), one step for the handler, which runs on a
// thread of its own.
SRWLOCK guard_lock = SRWLOCK_INIT;
char guarded[4096 + 64];
bool guarding = false;

class Held {
public:
    Held() { AcquireSRWLockExclusive(&guard_lock); }
    ~Held() { ReleaseSRWLockExclusive(&guard_lock); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

}  // namespace

namespace windows {

// Ctrl-C, Ctrl-Break and the console window closed: the file being written
// is removed, and the event goes on (FALSE) to the handlers set before this
// one and to the system's, which ends the program. The file is open to
// deletion (FILE_SHARE_DELETE): its name goes now or, where the file
// system keeps an open file's name, when the program's handles close.
BOOL WINAPI remove_at_event(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT: {
            const Held held;
            if (guarding) DeleteFileA(guarded);
            guarding = false;
            break;
        }
        default: break;
    }
    return FALSE;
}

}  // namespace windows

std::FILE* create_new_file(const char* path, bool& exists, const char*& reason) {
    exists = false;
    reason = nullptr;
    const std::size_t n = std::strlen(path);
    if (n >= sizeof guarded) {
        reason = std::strerror(ENAMETOOLONG);
        return nullptr;
    }
    const Held held;
    // In front of the handlers set since the last file (the screen's, which
    // ends the program at Ctrl-C): the system calls the last set first.
    SetConsoleCtrlHandler(windows::remove_at_event, FALSE);
    SetConsoleCtrlHandler(windows::remove_at_event, TRUE);
    // Not inherited by other programs (no security attributes); open to
    // deletion by the handler while it is written.
    HANDLE handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        exists = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
        reason = windows::system_message(code);
        if (reason == nullptr) reason = "the file could not be created";
        return nullptr;
    }
    std::FILE* file = nullptr;
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
    } else if ((file = _fdopen(fd, "wb")) == nullptr) {
        _close(fd);
    }
    if (file == nullptr) {
        reason = std::strerror(errno);
        DeleteFileA(path);
        return nullptr;
    }
    std::memcpy(guarded, path, n + 1);
    guarding = true;
    return file;
}

void remove_new_file(const char* path) {
    const Held held;
    DeleteFileA(path);
    guarding = false;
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
    const Held held;
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        guarding = false;
        return true;
    }
    reason = windows::system_message(GetLastError());
    if (reason == nullptr) reason = "the file could not be put in place";
    return false;
}

}  // namespace platform
