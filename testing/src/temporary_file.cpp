#include "testing/temporary_file.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace circ::testing {

std::FILE* temporary_file() {
#ifdef _WIN32
    // msvcrt's tmpfile makes its file in the root folder of the current
    // drive, where a user without administrator rights may not write: the
    // user's temporary folder instead, under a name the system makes unique
    // (tests run side by side), deleted when the last handle on it closes
    // (mode "D").
    char folder[MAX_PATH + 1];
    char name[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length > sizeof folder || GetTempFileNameA(folder, "circ", 0, name) == 0) {
        throw std::runtime_error("no temporary file: Windows error " + std::to_string(GetLastError()));
    }
    std::FILE* file = std::fopen(name, "w+bD");
#else
    std::FILE* file = std::tmpfile();
#endif
    if (file == nullptr) throw std::runtime_error(std::string("no temporary file: ") + std::strerror(errno));
    return file;
}

std::string contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::getc(f)) != EOF;) text.push_back(static_cast<char>(c));
    return text;
}

}  // namespace circ::testing
