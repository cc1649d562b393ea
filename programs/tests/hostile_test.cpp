// Whatever lines the programs are handed (here from a file), each run
// completes its dialogue, ends with a status it documents, and writes
// nothing on standard error but its own messages.
#include <gtest/gtest.h>

#include <string>

#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::run;
using namespace std::string_literals;

// Appends the line as given, so the caller supplies its line feed; zero times gives an empty
// string.
std::string repeat(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
}

// Reads as 4: the number at the start counts and the rest of the line is dropped. Were the rest
// left for the next prompt, the answers after it would shift. Six such lines put all three points
// at (4, 4), hence the refusal as coinciding; three of them give circlen an equilateral triangle
// of side 4, with radius 4 / sqrt(3) = 2.309401.
const std::string huge_line = "4" + std::string(100000, 'x') + "\n";

struct Case {
    const char* name;
    // A std::string because some inputs hold NUL bytes, where a plain C string would end. Those
    // literals carry the s suffix to keep their full length.
    std::string typed;
    // The Circxy test compares this with the tail only; the Circlen test takes it as everything
    // after the title.
    std::string ending;  // how standard output ends
    std::string err;
    int status;
};

// Expected whenever no line begins with a number, since each such answer keeps its default.
const std::string circxy_default =
    "radius of circle = 2.9985\ncircle center coordinates (x,y) = (1.0000, 2.0015)\n";
// For the points (0, 0), (4, 0) and (0, 3), however the numbers are spelt: 0x1p2 is 4 and 0x3p0 is
// 3. A NUL ends the number, so "0", NUL, "9" is 0 and not 9.
const std::string circxy_345 =
    "radius of circle = 2.5000\ncircle center coordinates (x,y) = (2.0000, 1.5000)\n";
// Where standard output stops when circxy refuses the points; the reason goes to standard error.
const std::string last_prompt = "point 3 - y [4.121] ? ";

TEST(Hostile, Circxy) {
    // clang-format off
    const Case cases[] = {
        {"100 000 characters on every line", repeat(huge_line, 6), last_prompt,
         "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE\n", 1},
        {"100 000 characters, then numbers", huge_line + "0\n0\n4\n0\n3\n",
         "radius of circle = 3.5355\ncircle center coordinates (x,y) = (3.5000, 3.5000)\n", "", 0},
        {"NUL bytes", "0\0" "9\n0\n4\0\n0\n0\0\n3\n"s, circxy_345, "", 0},
        {"a line of NUL bytes", std::string(1000, '\0') + "\n", circxy_default, "", 0},
        {"carriage returns", "0\r\n0\r\n4\r\n0\r\n0\r\n3\r\n", circxy_345, "", 0},
        {"invalid UTF-8", repeat("\xff\xfe\xc3\n", 6), circxy_default, "", 0},
        {"1e999", "1e999\n", last_prompt, "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE\n", 1},
        {"-1e999", "\n\n\n-1e999\n", last_prompt, "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE\n", 1},
        {"hexadecimal", "0\n0\n0x1p2\n0\n0\n0x3p0\n", circxy_345, "", 0},
        {"format directives", repeat("%s%n%x%p\n", 6), circxy_default, "", 0},
        {"escape sequences", repeat("\x1b[2J\x1b[31m\x1b]0;title\x07\n", 6), circxy_default, "", 0},
        {"escape after a number", "0\x1b[31m\n0\n4\n0\n0\n3\x1b[0m\n", circxy_345, "", 0},
        {"ends in the middle of a line", "0\n0\n4\n0\n0\n3", circxy_345, "", 0},
        {"ends in the middle of the dialogue", "0\n0\n4",  // then the defaults 5, -1.121, 4.121
         "radius of circle = 3.2162\ncircle center coordinates (x,y) = (1.7603, 2.6918)\n", "", 0},
        {"binary noise", "\x01\x02\x7f\x80\xfe\xff\t\v\f"s, circxy_default, "", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto o = run(CIRCXY, c.typed);
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.err, as_written(c.err)) << c.name;
        // rfind from position 0 can match only at the start, so this tests for a prefix without
        // searching the rest.
        EXPECT_EQ(o.out.rfind(as_written("CIRCLE THROUGH THREE POINTS\n\n"), 0), 0u) << c.name;
        // The ending covers only the tail, so each prompt is looked for separately to show that
        // the dialogue was not cut short. Their order is not checked here.
        for (const char* prompt :
             {"point 1 - x [3.121] ? ", "point 1 - y [4.121] ? ", "point 2 - x [1] ? ", "point 2 - y [5] ? ",
              "point 3 - x [-1.121] ? ", "point 3 - y [4.121] ? "}) {
            EXPECT_NE(o.out.find(prompt), std::string::npos) << c.name << ": " << prompt;
        }
        const std::string ending = as_written(c.ending);
        // Without this, a shorter output would make the unsigned difference wrap round and substr
        // throw.
        ASSERT_GE(o.out.size(), ending.size()) << c.name;
        EXPECT_EQ(o.out.substr(o.out.size() - ending.size()), ending) << c.name;
    }
}

// One round of circlen's questions. A refusal starts another round, so the number of times this
// appears in an expectation is the number of attempts.
const std::string cycle = "length 1-2 [2] ? length 1-3 [1.1] ? length 2-3 [1.1] ? ";
// Unlike circxy's refusals this one stands on standard output, directly after the last prompt,
// because the dialogue goes on.
const std::string refused = "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n";
// Sides 2, 1.1 and 1.1 have the height sqrt(1.21 - 1) = 0.458258, and the radius is 1.21 / (2 *
// 0.458258) = 1.320218.
const std::string circlen_default = "RADIUS = 1.320218\nDIAMETER = 2.640436\n";
const std::string circlen_345 = "RADIUS = 2.500000\nDIAMETER = 5.000000\n";
// The defaults' result after a refusal and the end of input is no success.
const char* const defaults_after_refusal =
    "circlen: the lengths given were refused; the result is for the default lengths\n";

// Lengths 1, 2, 3 are refused because 1 + 2 only equals 3, which leaves a flat triangle. When the
// input then ends, the next round takes all the defaults and prints their result, but the status
// stays 1.
TEST(Hostile, Circlen) {
    // clang-format off
    const Case cases[] = {
        {"100 000 characters on every line", repeat(huge_line, 3), cycle + "RADIUS = 2.309401\nDIAMETER = 4.618802\n",
         "", 0},
        {"NUL bytes", "3\0" "9\n4\0\n5\n"s, cycle + circlen_345, "", 0},
        {"carriage returns", "3\r\n4\r\n5\r\n", cycle + circlen_345, "", 0},
        {"invalid UTF-8", repeat("\xff\xfe\xc3\n", 3), cycle + circlen_default, "", 0},
        {"1e999", "1e999\n1\n1\n", cycle + refused + cycle + circlen_default, defaults_after_refusal, 1},
        {"-1e999", "-1e999\n-1e999\n-1e999\n", cycle + refused + cycle + circlen_default, defaults_after_refusal, 1},
        {"hexadecimal", "0x3p0\n0x1p2\n0x5p0\n", cycle + circlen_345, "", 0},
        {"format directives", repeat("%s%n%x%p\n", 3), cycle + circlen_default, "", 0},
        {"escape sequences", repeat("\x1b[2J\x1b[31m\n", 3), cycle + circlen_default, "", 0},
        {"ends in the middle of a line", "3\n4\n5", cycle + circlen_345, "", 0},
        // 3 with the defaults 1.1 and 1.1 is refused too; then all defaults.
        {"refused, then the input ends mid-line", "1\n2\n3\n3", cycle + refused + cycle + refused + cycle +
                                                       circlen_default, defaults_after_refusal, 1},
        {"many refusals", repeat("1\n2\n3\n", 1000), repeat(cycle + refused, 1000) + cycle + circlen_default,
         defaults_after_refusal, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto o = run(CIRCLEN, c.typed);
        EXPECT_EQ(o.status, c.status) << c.name;
        EXPECT_EQ(o.err, as_written(c.err)) << c.name;
        const std::string title =
            "CIRCLE THROUGH THREE POINTS\n\nNumber the three points 1-3 (in any order).\n"
            "Enter lengths between points as specified below:\n\n";
        // Compares the entire output, so the case of 1000 refusals also proves that exactly 1001
        // rounds were asked.
        EXPECT_EQ(o.out, as_written(title + c.ending)) << c.name;
    }
}

}  // namespace
