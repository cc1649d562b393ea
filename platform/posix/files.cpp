// Files written whole or not at all: created new, made durable with fsync,
// put in place with rename(2), which replaces the old file in one step.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

namespace {

// The links followed at most, as the system's own lookup (ELOOP).
constexpr int links_most = 40;

bool copy_name(const char* from, char* to, std::size_t room) {
    const std::size_t n = std::strlen(from);
    if (n >= room) return false;
    std::memcpy(to, from, n + 1);
    return true;
}

// May the user write the file that st describes? By its permission bits:
// for root only whether any write bit is set, since the system would let
// root write even a write-protected file.
bool may_write(const char* path, const struct stat& st) {
    if (geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    return access(path, W_OK) == 0;
}

}  // namespace

bool file_place(const char* path, char* place, std::size_t room, const char*& reason) {
    reason = nullptr;
    if (!copy_name(path, place, room)) {
        reason = std::strerror(ENAMETOOLONG);
        return false;
    }
    struct stat st {};
    for (int links = 0;; ++links) {
        if (lstat(place, &st) != 0) return true;  // nothing there yet: a new file, if the folder takes it
        if (!S_ISLNK(st.st_mode)) break;
        if (links == links_most) {
            reason = std::strerror(ELOOP);
            return false;
        }
        // The link's text, taken from the link's own folder when relative.
        char target[4096];
        const ssize_t n = readlink(place, target, sizeof target - 1);
        if (n < 0) {
            reason = std::strerror(errno);
            return false;
        }
        target[n] = '\0';
        if (target[0] == '/') {
            if (!copy_name(target, place, room)) {
                reason = std::strerror(ENAMETOOLONG);
                return false;
            }
        } else {
            char* slash = std::strrchr(place, '/');
            const std::size_t folder = slash == nullptr ? 0 : static_cast<std::size_t>(slash - place) + 1;
            if (folder + static_cast<std::size_t>(n) >= room) {
                reason = std::strerror(ENAMETOOLONG);
                return false;
            }
            std::memcpy(place + folder, target, static_cast<std::size_t>(n) + 1);
        }
    }
    if (S_ISDIR(st.st_mode)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    if (!may_write(place, st)) {
        reason = std::strerror(EACCES);
        return false;
    }
    return true;
}

void keep_attributes(std::FILE* file, const char* like) {
    struct stat st {};
    if (stat(like, &st) != 0) return;
    const int fd = fileno(file);
    // The owner where the user may (root), else the group where the user
    // is in it; then the bits, which a change of owner may have cleared.
    if (fchown(fd, st.st_uid, st.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // The new file keeps the user's own owner and group.
    }
    // The permission bits only: a drawing is never set-user-ID or sticky.
    fchmod(fd, st.st_mode & 0777);
}

namespace {

// The name a handler removes, and the handlers it stands in front of. The
// name is set, and guarding raised, only once the file of that name has
// been created by this program, with the signals held back in between, so
// that a signal finds either no file of ours or one it removes.
char guarded[4096 + 64];
volatile std::sig_atomic_t guarding = 0;
constexpr int guarded_signals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction before[3];

void remove_guarded(int sig) {
    const int saved = errno;
    if (guarding) unlink(guarded);
    guarding = 0;
    // What the signal would have done without us: the program's handler,
    // or the default, once this handler returns and the signal is free.
    for (int i = 0; i < 3; ++i) {
        if (guarded_signals[i] == sig) sigaction(sig, &before[i], nullptr);
    }
    raise(sig);
    errno = saved;
}

// The guarded signals held back while it lives: one that comes meanwhile
// is delivered when it ends.
class Held {
public:
    Held() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : guarded_signals) sigaddset(&set, sig);
        sigprocmask(SIG_BLOCK, &set, &mask);
    }
    ~Held() { sigprocmask(SIG_SETMASK, &mask, nullptr); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    sigset_t mask;
};

// With the signals held: the handlers in front of the program's, for the
// file just created under the name path.
void guard(const char* path) {
    if (!copy_name(path, guarded, sizeof guarded)) return;
    struct sigaction action {};
    action.sa_handler = remove_guarded;
    sigemptyset(&action.sa_mask);
    for (int sig : guarded_signals) sigaddset(&action.sa_mask, sig);
    action.sa_flags = SA_RESTART;
    guarding = 1;
    for (int i = 0; i < 3; ++i) {
        sigaction(guarded_signals[i], nullptr, &before[i]);
        // A signal the program was started with ignored stays ignored.
        if (before[i].sa_handler != SIG_IGN) sigaction(guarded_signals[i], &action, nullptr);
    }
}

// With the signals held: the program's handlers back, once the name is no
// longer the file's.
void release() {
    if (!guarding) return;
    guarding = 0;
    for (int i = 0; i < 3; ++i) {
        struct sigaction now {};
        sigaction(guarded_signals[i], nullptr, &now);
        if (now.sa_handler == remove_guarded) sigaction(guarded_signals[i], &before[i], nullptr);
    }
}

}  // namespace

std::FILE* create_new_file(const char* path, bool& exists, const char*& reason) {
    exists = false;
    reason = nullptr;
    const Held held;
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
        return nullptr;
    }
    guard(path);
    return file;
}

void remove_new_file(const char* path) {
    const Held held;
    unlink(path);
    release();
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
    const Held held;
    if (std::rename(from, to) == 0) {
        release();
        return true;
    }
    reason = std::strerror(errno);
    return false;
}

}  // namespace platform
