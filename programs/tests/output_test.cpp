// Output that cannot be delivered is a failure, never a success; a reader
// that has gone ends the program quietly.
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

TEST(Output, ClosedPipeEndsQuietly) {
    for (Output output : {Output::closed_pipe, Output::closed_pipe_sigpipe_ignored}) {
        for (const Program& p : programs_under_test) {
            const auto o = run(p.path, p.input, output);
            EXPECT_EQ(o.status, 128 + 13) << p.name << ": ended by SIGPIPE";
            EXPECT_EQ(o.err, "") << p.name;
        }
    }
}

}  // namespace
