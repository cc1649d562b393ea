// A program's run on Windows, through CreateProcess with the standard
// handles redirected.
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <string>

#include "run.hpp"
#include "testing/temporary_file.hpp"

namespace frontend::testing {

namespace {

// The handle under a stream, made inheritable so that the child gets it.
HANDLE inheritable(std::FILE* f) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

// One argument as the C runtime of the child splits its command line back:
// in quotes, a quote escaped with a backslash, and the backslashes before a
// quote (an escaped one or the closing one) doubled.
void append_quoted(std::string& line, const char* argument) {
    line += '"';
    std::size_t backslashes = 0;
    for (const char* p = argument; *p != '\0'; ++p) {
        if (*p == '\\') {
            ++backslashes;
            continue;
        }
        line.append(*p == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line += *p;
    }
    line.append(2 * backslashes, '\\');
    line += '"';
}

}  // namespace

// Windows has no SIGPIPE: a pipe whose reader has gone is the same with and
// without it ignored.
const char* unavailable(Output output) {
    return output == Output::full_device ? "Windows has no device that is always full" : nullptr;
}

Outcome run(const char* program, const std::string& input, Output output,
            const std::vector<const char*>& arguments) {
    Outcome o{"", "", -1};
    if (unavailable(output) != nullptr) return o;
    std::FILE* in = circ::testing::temporary_file();
    std::FILE* out = circ::testing::temporary_file();
    std::FILE* err = circ::testing::temporary_file();
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);

    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inheritable(in);
    start.hStdOutput = inheritable(out);
    start.hStdError = inheritable(err);
    HANDLE pipe_write = nullptr;
    if (output == Output::closed_pipe || output == Output::closed_pipe_sigpipe_ignored) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE pipe_read = nullptr;
        if (CreatePipe(&pipe_read, &pipe_write, &inherit, 0)) {
            CloseHandle(pipe_read);
            start.hStdOutput = pipe_write;
        }
    }

    std::string line;
    append_quoted(line, program);
    for (const char* argument : arguments) {
        line += ' ';
        append_quoted(line, argument);
    }
    // Under wine, starting a program has been seen to fail now and then
    // while many tests start programs at once: a few tries before giving up.
    PROCESS_INFORMATION child{};
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) Sleep(200);
        started =
            CreateProcessA(program, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &child);
    }
    if (started) {
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD status = 0;
        if (GetExitCodeProcess(child.hProcess, &status)) o.status = static_cast<int>(status);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    } else {
        o.err = "(CreateProcess failed: Windows error " + std::to_string(GetLastError()) + ")";
    }
    // The child's reads moved the file pointer it shares with this handle.
    LARGE_INTEGER position{};
    if (SetFilePointerEx(start.hStdInput, LARGE_INTEGER{}, &position, FILE_CURRENT)) {
        o.input_read = static_cast<long>(position.QuadPart);
    }
    if (pipe_write != nullptr) CloseHandle(pipe_write);
    o.out = circ::testing::contents(out);
    o.err = circ::testing::contents(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return o;
}

}  // namespace frontend::testing
