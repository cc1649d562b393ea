// A new file being written is removed when the program is ended from the
// console: Ctrl-Break raised for the program's own process group, and the
// handler called as the system calls it for Ctrl-C and for the console
// window closed. The file it was to replace is kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string new_folder() {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    for (unsigned n = GetCurrentProcessId();; ++n) {
        const std::string folder = std::string(base) + "circ-files-" + std::to_string(n);
        if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return "";
    }
}

bool exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(NewFileTest, RemovedWhenTheConsoleEndsTheProgram) {
    for (const char* how : {"event", "c", "close"}) {
        SCOPED_TRACE(how);
        const std::string folder = new_folder();
        ASSERT_FALSE(folder.empty());
        const std::string target = folder + "\\arch.svg";
        const std::string temporary = folder + "\\.~00.svg";
        std::ofstream(target, std::ios::binary) << "old";

        std::string line = std::string("\"") + FILES_FIXTURE + "\" \"" + folder + "\" " + how;
        STARTUPINFOA start{};
        start.cb = sizeof start;
        PROCESS_INFORMATION child{};
        ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                                   nullptr, nullptr, &start, &child));
        if (WaitForSingleObject(child.hProcess, 20000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "not ended";
            TerminateProcess(child.hProcess, 1);
            WaitForSingleObject(child.hProcess, INFINITE);
        }
        DWORD status = 0;
        GetExitCodeProcess(child.hProcess, &status);
        // Ended as by Ctrl-C (wine's own handler ends the program with 0).
        EXPECT_TRUE(status == static_cast<DWORD>(STATUS_CONTROL_C_EXIT) || status == 0) << status;
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);

        EXPECT_FALSE(exists(temporary));
        EXPECT_EQ(text_of(target), "old");
        DeleteFileA(temporary.c_str());
        DeleteFileA(target.c_str());
        RemoveDirectoryA(folder.c_str());
    }
}

}  // namespace
