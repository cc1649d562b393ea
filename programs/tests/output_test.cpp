// Output that cannot be delivered is a failure, never a success.
#include <gtest/gtest.h>

#include <string>

#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::Output;
using frontend::testing::run;
using frontend::testing::unavailable;

struct Program {
    const char* path;
    const char* name;
    const char* input;  // a dialogue that gets to its result
};

// clang-format off
const Program programs_under_test[] = {
    {CIRCXY, "circxy", ""},
    {CIRCXY, "circxy", "1\n2\n1\n2\n3\n4\n"},  // the no-circle path writes to both streams
    {CIRCLEN, "circlen", ""},
    {CIRCLEN, "circlen", "1\n2\n3\n"},         // a refusal first
};
// clang-format on

// Whether err is the one line "NAME: write error: REASON" that a write to a
// pipe whose reader has gone gets, followed by whatever the program wrote to
// standard error after it. REASON is strerror's on POSIX; on Windows the
// system's message for ERROR_NO_DATA, whose words differ between Windows
// versions and wine ("The pipe is being closed", "Pipe closed"), so any one
// line does there.
::testing::AssertionResult broken_pipe_reported(const std::string& err, const std::string& name) {
    const std::string start = name + ": write error: ";
    const std::string end = as_written("\n");
#ifdef _WIN32
    const std::size_t line_end = err.find(end);
    const bool reported =
        err.rfind(start, 0) == 0 && line_end != std::string::npos && line_end > start.size();
#else
    const bool reported = err.rfind(start + "Broken pipe" + end, 0) == 0;
#endif
    if (reported) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " wrote on standard error: " << err;
}

TEST(Output, FullDeviceIsAWriteError) {
    if (const char* why = unavailable(Output::full_device)) GTEST_SKIP() << why;
    for (const Program& p : programs_under_test) {
        const auto o = run(p.path, p.input, Output::full_device);
        EXPECT_EQ(o.status, 1) << p.name;
        const std::string message = std::string(p.name) + ": write error: No space left on device\n";
        EXPECT_NE(o.err.find(message), std::string::npos) << o.err;
    }
}

// With SIGPIPE at its default the system ends the program at the first
// write to a reader that has gone, quietly, as it ends any tool in a pipe.
TEST(Output, ClosedPipeEndsBySigpipe) {
#ifdef _WIN32
    GTEST_SKIP()
        << "Windows has no SIGPIPE: a reader that has gone is a write error, as with SIGPIPE ignored";
#endif
    for (const Program& p : programs_under_test) {
        const auto o = run(p.path, p.input, Output::closed_pipe);
        EXPECT_EQ(o.status, 128 + 13) << p.name << ": ended by SIGPIPE";
        EXPECT_EQ(o.err, "") << p.name;
    }
}

// A caller that ignores SIGPIPE asked for the failed write instead: it is a
// write error like any other, also when the write that failed was a prompt's.
// On Windows, which has no SIGPIPE, every such write is.
TEST(Output, ClosedPipeWithSigpipeIgnoredIsAWriteError) {
    for (const Program& p : programs_under_test) {
        const auto o = run(p.path, p.input, Output::closed_pipe_sigpipe_ignored);
        EXPECT_EQ(o.status, 1) << p.name;
        EXPECT_TRUE(broken_pipe_reported(o.err, p.name));
    }
}

}  // namespace
