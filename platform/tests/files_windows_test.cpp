// A new file being written is removed when the program is ended from the
// console: Ctrl-Break raised for the program's own process group, and the
// handler called as the system calls it for Ctrl-C and for the console
// window closed. The file it was to replace is kept.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/platform.hpp"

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
        ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
                                   nullptr, &start, &child));
        if (WaitForSingleObject(child.hProcess, 20000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << "not ended";
            TerminateProcess(child.hProcess, 1);
            WaitForSingleObject(child.hProcess, INFINITE);
        }
        DWORD status = 0;
        GetExitCodeProcess(child.hProcess, &status);
        // Ended as by Ctrl-C: by the screen's handler (130) or the system's
        // (wine's ends the program with 0).
        EXPECT_TRUE(status == 130 || status == static_cast<DWORD>(STATUS_CONTROL_C_EXIT) || status == 0)
            << status;
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);

        EXPECT_FALSE(exists(temporary));
        EXPECT_EQ(text_of(target), "old");
        DeleteFileA(temporary.c_str());
        DeleteFileA(target.c_str());
        RemoveDirectoryA(folder.c_str());
    }
}

// A symbolic link is written through to the file it leads to; one that
// leads nowhere is refused.
TEST(NewFileTest, PlaceOfASymbolicLinkIsItsTarget) {
    const std::string folder = new_folder();
    ASSERT_FALSE(folder.empty());
    const std::string target = folder + "\\target.svg";
    const std::string link = folder + "\\link.svg";
    const std::string dangling = folder + "\\dangling.svg";
    std::ofstream(target, std::ios::binary) << "old";
    // Links where the user may make them (Windows' developer mode or the
    // right to), and where the system follows them: wine 8 makes links that
    // it shows as links but opens as files of their own.
    bool linked =
        CreateSymbolicLinkA(link.c_str(), "target.svg", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        CreateSymbolicLinkA(dangling.c_str(), "missing.svg", SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD why = linked ? 0 : GetLastError();
    linked = linked && (GetFileAttributesA(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
             text_of(link) == "old";
    if (linked) {
        char place[4096];
        const char* reason = nullptr;
        EXPECT_TRUE(platform::file_place(link.c_str(), place, sizeof place, reason)) << reason;
        const std::string found = place;
        EXPECT_TRUE(found.size() >= 11 && found.compare(found.size() - 11, 11, "\\target.svg") == 0) << found;
        EXPECT_FALSE(platform::file_place(dangling.c_str(), place, sizeof place, reason));
        EXPECT_NE(reason, nullptr);
    }
    DeleteFileA(dangling.c_str());
    DeleteFileA(link.c_str());
    DeleteFileA(target.c_str());
    RemoveDirectoryA(folder.c_str());
    if (!linked)
        GTEST_SKIP() << "no symbolic link that the system follows could be made here (error " << why << ")";
}

}  // namespace
