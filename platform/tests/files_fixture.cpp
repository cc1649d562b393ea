// A program that starts writing a new file beside FOLDER\arch.svg and is
// ended in the middle of it: "event" waits for the console event that the
// test raises; "c" and "close" call the console handler as the system does
// for Ctrl-C and for the console window closed, and then end as the system
// would. Status 2: the file could not be created; 3: not ended at all;
// 4: no Ctrl-C raised.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "files.hpp"
#include "platform/platform.hpp"

namespace {

// As the screen's handler does: the program ended at once, with 130.
BOOL WINAPI end_at_event(DWORD) {
    TerminateProcess(GetCurrentProcess(), 130);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string temporary = std::string(argv[1]) + "\\.~00.svg";
    bool exists = false;
    const char* reason = nullptr;
    // As the programs do: the file tried before the dialogue, a console
    // handler set that ends the program (the screen's), the file made again
    // for the write.
    std::FILE* file = platform::create_new_file(temporary.c_str(), exists, reason);
    if (file != nullptr) {
        std::fclose(file);
        platform::remove_new_file(temporary.c_str());
        SetConsoleCtrlHandler(end_at_event, TRUE);
        file = platform::create_new_file(temporary.c_str(), exists, reason);
    }
    if (file == nullptr) {
        std::fprintf(stderr, "files_fixture: %s: %s\n", temporary.c_str(), reason);
        return 2;
    }
    std::fputs("<svg", file);
    std::fflush(file);
    if (std::strcmp(argv[2], "event") == 0) {
        // Ctrl-C raised on the program's own console (the test gives it
        // one), and the program held as if still writing.
        if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
            std::fprintf(stderr, "files_fixture: no Ctrl-C: %lu\n", GetLastError());
            return 4;
        }
        Sleep(30000);
    } else {
        const DWORD event = std::strcmp(argv[2], "c") == 0 ? CTRL_C_EVENT : CTRL_CLOSE_EVENT;
        if (!platform::windows::remove_at_event(event)) ExitProcess(STATUS_CONTROL_C_EXIT);
    }
    // Not ended: the file put in its place, as the program would.
    const char* why = nullptr;
    platform::close_durably(file, why);
    platform::replace_file(temporary.c_str(), (std::string(argv[1]) + "\\arch.svg").c_str(), why);
    return 3;
}
