// A web page writes no files: what it saves, the browser saves from the
// page's own download links. Every file call is refused with that reason,
// so that code shared with the programs fails plainly, before it writes.
#include <cstdio>

#include "platform/platform.hpp"

namespace platform {

namespace {

constexpr const char* no_files = "a web page writes no files";

}  // namespace

std::FILE* create_new_file(const char*, bool& exists, const char*& reason) {
    exists = false;
    reason = no_files;
    return nullptr;
}

bool close_durably(std::FILE* file, const char*& reason) {
    reason = nullptr;
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (std::fclose(file) != 0 || !written) {
        reason = "the stream could not be written";
        return false;
    }
    return true;
}

bool replace_file(const char*, const char*, const char*& reason) {
    reason = no_files;
    return false;
}

}  // namespace platform
