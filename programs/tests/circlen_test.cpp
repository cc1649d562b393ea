// circlen run as a user runs it with its answers in a file
// ("circlen < answers"): what it writes and its exit status.
#include <gtest/gtest.h>

#include <string>

#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::run;

// Written once a run, ahead of the first cycle: after a refusal the prompts come again without it.
const std::string title =
    "CIRCLE THROUGH THREE POINTS\n\n"
    "Number the three points 1-3 (in any order).\n"
    "Enter lengths between points as specified below:\n\n";
// One prompt cycle as it is written when the input is not a terminal:
// nothing echoes the typed lines.
const std::string cycle = "length 1-2 [2] ? length 1-3 [1.1] ? length 2-3 [1.1] ? ";
// A cycle's last prompt has no line end, so this message is expected on the same line, right after
// "length 2-3 [1.1] ? ".
const std::string refused = "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n";

// The numbers are passed as text so that the comparison covers each printed digit. The diameter is
// given apart from the radius, since doubling a rounded radius can miss the last digit: the
// equilateral row expects 0.577350 and 1.154701, not 1.154700.
std::string result(const char* radius, const char* diameter) {
    return std::string("RADIUS = ") + radius + "\nDIAMETER = " + diameter + "\n";
}

// What circlen writes to standard error, with status 1, when the input ends
// after a refusal: the result printed is not for the lengths given.
const std::string for_defaults =
    "circlen: the lengths given were refused; the result is for the default lengths\n";
// Expected when the round after a refusal got a length before the input ended. After 1, 2, 3 a
// lone 1 leaves the other two sides at 1.1, and the triangle 1, 1.1, 1.1 has the radius 0.617476.
const std::string for_completed =
    "circlen: the lengths given were refused; the result is for lengths the defaults completed\n";

struct Case {
    const char* name;
    std::string typed;
    std::string out;
    std::string err = "";  // with status 1 when not empty
};

TEST(Circlen, Dialogues) {
    const std::string defaults = result("1.320218", "2.640436");
    const std::string right = result("2.500000", "5.000000");
    // clang-format off
    const Case cases[] = {
        {"Enter at every prompt", "\n\n\n", title + cycle + defaults},
        {"empty input stream", "", title + cycle + defaults},
        {"letters at every prompt", "abc\nx\n?\n", title + cycle + defaults},
        {"3 4 5", "3\n4\n5\n", title + cycle + right},
        {"5 3 4", "5\n3\n4\n", title + cycle + right},
        {"4 5 3", "4\n5\n3\n", title + cycle + right},
        {"5 5 3", "5\n5\n3\n", title + cycle + result("2.620712", "5.241424")},
        {"3 5 5", "3\n5\n5\n", title + cycle + result("2.620712", "5.241424")},
        {"equilateral", "1\n1\n1\n", title + cycle + result("0.577350", "1.154701")},
        {"flat but a triangle", "2\n2\n3.9\n", title + cycle + result("4.500352", "9.000703")},
        {"no digit grouping", "3000\n4000\n5000\n", title + cycle + result("2500.000000", "5000.000000")},
        {"the run with one refusal", "1\n2\n3\n3\n4\n5\n", title + cycle + refused + cycle + right},
        {"zero length", "0\n3\n4\n\n\n\n", title + cycle + refused + cycle + defaults},
        {"three zeros", "0\n0\n0\n\n\n\n", title + cycle + refused + cycle + defaults},
        {"negative lengths", "-5\n-5\n-5\n-10\n-2\n-3\n3\n4\n-5\n\n\n\n",
         title + cycle + refused + cycle + refused + cycle + refused + cycle + defaults},
        {"refusals end with the input", "1\n2\n3\n", title + cycle + refused + cycle + defaults, for_defaults},
        {"refusals end with the input, no last line end", "1\n2\n3", title + cycle + refused + cycle + defaults,
         for_defaults},
        {"two refusals, then the end", "1\n2\n3\n0\n0\n0\n", title + cycle + refused + cycle + refused + cycle + defaults,
         for_defaults},
        {"the end within the cycle after a refusal", "1\n2\n3\n1\n", title + cycle + refused + cycle +
         result("0.617476", "1.234951"), for_completed},
        {"the end within the first cycle is no refusal", "1\n", title + cycle + result("0.617476", "1.234951")},
        {"accepted at the last line, no line end", "1\n2\n3\n3\n4\n5", title + cycle + refused + cycle + right},
        // Lengths typed as the defaults are lengths given, even on a last
        // line without a line end.
        {"the defaults typed after a refusal, no last line end", "1\n2\n3\n2\n1.1\n1.1",
         title + cycle + refused + cycle + defaults},
        // Thin and needle-like triangles from a published table of hard cases.
        {"needle", "100000\n99999.99979\n0.00029\n", title + cycle + result("72499.999289", "144999.998579")},
        {"flat, long", "10000\n5000.000001\n15000\n",
         title + cycle + result("306186166.068899", "612372332.137797")},
        {"flat arc", "100\n100\n199.9999\n", title + cycle + result("50000.006249", "100000.012498")},
        {"a needle below the long sides' last unit", "1\n1\n1e-17\n", title + cycle + result("0.500000", "1.000000")},
        {"an exact tie between two doubles goes to the even one", "2673431957242535\n3208118348691042\n2673431957242535\n",
         title + cycle + result("1670894973276584.500000", "3341789946553169.000000")},
        // The exact radius of the stored sides is 2.5000000000000000943e200.
        {"huge lengths", "3e200\n4e200\n5e200\n",
         title + cycle +
             result(
                    "25000000000000000942969632326413757293544842854275198116758414464088866347109761124840476155903"
                    "73973232688535272718474249138828958087287026890014075047313557821982981977702167305551999980008"
                    "31152521216.000000",
                    "50000000000000001885939264652827514587089685708550396233516828928177732694219522249680952311807"
                    "47946465377070545436948498277657916174574053780028150094627115643965963955404334611103999960016"
                    "62305042432.000000")},
        {"tiny lengths", "3e-200\n4e-200\n5e-200\n", title + cycle + result("0.000000", "0.000000")},
        {"infinite length", "inf\n1\n1\n\n\n\n", title + cycle + refused + cycle + defaults},
        {"not a number", "1\nnan\n1\n\n\n\n", title + cycle + refused + cycle + defaults},
        {"overflowing entry", "1\n1\n1e999\n\n\n\n", title + cycle + refused + cycle + defaults},
        {"diameter beyond the doubles", "1.7e308\n1.7e308\n1.7e308\n\n\n\n", title + cycle + refused + cycle + defaults},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto o = run(CIRCLEN, c.typed);
        EXPECT_EQ(o.out, as_written(c.out)) << c.name;
        EXPECT_EQ(o.err, as_written(c.err)) << c.name;
        EXPECT_EQ(o.status, c.err.empty() ? 0 : 1) << c.name;
    }
}

}  // namespace
