// Output that cannot be delivered is a failure, never a success.
#include <gtest/gtest.h>

#include <string>

#include "programs/tests/run.hpp"

namespace {

using frontend::testing::Output;
using frontend::testing::run;

struct Program {
    const char* path;
    const char* name;
    const char* input;  // a dialogue that gets to its result
};

const Program programs_under_test[] = {
    {CIRCXY, "circxy", ""},
    {CIRCXY, "circxy", "1\n2\n1\n2\n3\n4\n"},  // the no-circle path writes to both streams
    {CIRCLEN, "circlen", ""},
    {CIRCLEN, "circlen", "1\n2\n3\n"},         // a refusal first
};

TEST(Output, FullDeviceIsAWriteError) {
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
    for (const Program& p : programs_under_test) {
        const auto o = run(p.path, p.input, Output::closed_pipe);
        EXPECT_EQ(o.status, 128 + 13) << p.name << ": ended by SIGPIPE";
        EXPECT_EQ(o.err, "") << p.name;
    }
}

// A caller that ignores SIGPIPE asked for the failed write instead: it is a
// write error like any other, also when the write that failed was a prompt's.
TEST(Output, ClosedPipeWithSigpipeIgnoredIsAWriteError) {
    for (const Program& p : programs_under_test) {
        const auto o = run(p.path, p.input, Output::closed_pipe_sigpipe_ignored);
        EXPECT_EQ(o.status, 1) << p.name;
        const std::string message = std::string(p.name) + ": write error: Broken pipe\n";
        EXPECT_EQ(o.err.find(message), 0U) << p.name << ": " << o.err;
    }
}

}  // namespace
