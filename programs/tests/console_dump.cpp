// For the console test: writes what the console it runs in shows, every row
// of its screen buffer up to the cursor's, to the file its first argument
// names, each row without its trailing blanks and followed by the attribute
// of its first cell and of the cell after the row's text, in hex.
//
//   console_dump FILE [PROGRAM]
//
// With PROGRAM it runs that first, in the same console, and writes its exit
// status on the file's first line ("status N"); without, it is run after a
// program (cmd /c "PROGRAM & console_dump FILE").
#include <windows.h>

#include <cstdio>

namespace {

BOOL WINAPI keep_running(DWORD) { return TRUE; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    // With a program: runs it in this console first, and its exit status
    // comes first in the file. Ctrl-C is the program's alone.
    DWORD status = 0;
    if (argc == 3) {
        // A handler of its own, not the ignoring that a child inherits.
        SetConsoleCtrlHandler(keep_running, TRUE);
        STARTUPINFOA start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION process{};
        if (CreateProcessA(nullptr, argv[2], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                           &process) == 0)
            return 1;
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(console, &info) == 0) return 1;
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) return 1;
    if (argc == 3) std::fprintf(out, "status %lu\n", static_cast<unsigned long>(status));
    const SHORT columns = info.dwSize.X;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        char text[512] = {};
        WORD attributes[512] = {};
        DWORD got = 0;
        const DWORD n = static_cast<DWORD>(columns < 511 ? columns : 511);
        ReadConsoleOutputCharacterA(console, text, n, COORD{0, row}, &got);
        ReadConsoleOutputAttribute(console, attributes, n, COORD{0, row}, &got);
        DWORD end = got;
        while (end > 0 && text[end - 1] == ' ') --end;
        text[end] = '\0';
        const WORD after = attributes[end < n ? end : n - 1];
        std::fprintf(out, "%s|%02x|%02x\n", text, attributes[0], after);
    }
    std::fclose(out);
    return 0;
}
