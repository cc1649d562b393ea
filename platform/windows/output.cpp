// Whether everything written to standard output arrived, and why not.
//
// The reason is the system's own message for its error code, not strerror:
// the C runtime folds most Windows errors into a few errno values, and a
// reader that has gone comes back as EINVAL, "Invalid argument", which would
// send the user looking in the wrong place. The message is asked for in
// English, like the program's other texts and plain ASCII whatever the
// console's code page; where Windows has no English text, in the user's
// language.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.hpp"
#include "system_message.hpp"

namespace platform {

namespace {

// Why earlier writes failed, when the failed flush that knew it (a
// prompt's, inside the dialogue) has gone and taken its data with it. A full
// disk refuses an empty write too; a pipe whose reader has gone accepts one,
// but the C runtime keeps the system's code of its last failed write in
// _doserrno, and nothing else the programs do after it sets that.
DWORD reason_of_earlier_failure() {
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "", 0, &written, nullptr)) return GetLastError();
    return _doserrno;
}

}  // namespace

bool output_arrived(const char*& reason) {
    reason = nullptr;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout)) return true;
    // The failed write of this flush left its code in _doserrno.
    const DWORD code = flushed ? reason_of_earlier_failure() : _doserrno;
    if (code != 0) reason = windows::system_message(code);
    return false;
}

}  // namespace platform
