/*
 * Fetches the system's text for a code into one static buffer, trims it there and returns that
 * buffer.
 */
#include "system_message.hpp"

#include <windows.h>

namespace platform::windows {

namespace {

char message[256];

}  // namespace

const char* system_message(unsigned long code) {
    // Inserts such as %1 stay as text, since no arguments are passed.
    constexpr DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD n = FormatMessageA(flags, nullptr, code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), message,
                             sizeof message, nullptr);
    if (n == 0) n = FormatMessageA(flags, nullptr, code, 0, message, sizeof message, nullptr);
    // "Access is denied." with its line end shrinks from 19 characters to 16.
    while (n > 0 && (message[n - 1] == '\r' || message[n - 1] == '\n' || message[n - 1] == ' ' ||
                     message[n - 1] == '.')) {
        --n;
    }
    // Also reached when trimming leaves nothing.
    if (n == 0) return nullptr;
    message[n] = '\0';
    return message;
}

}  // namespace platform::windows
