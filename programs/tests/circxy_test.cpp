// circxy run as a user runs it with its answers in a file
// ("circxy < answers"): what it writes to standard output and to standard
// error, and its exit status.
#include <gtest/gtest.h>

#include <string>

#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::run;

// What stands before the first prompt, and the six prompts as they are
// written when the input is not a terminal: nothing echoes the typed lines,
// so the prompts follow one another.
const std::string title =
    "CIRCLE THROUGH THREE POINTS\n\n"
    "Number the three points 1-3 (in any order).\n"
    "Enter coordinates of points as specified below:\n\n";
// The text ends without a line feed, so a refused run's standard output stops right after the last
// "? ", while a successful run goes on with the line feed that opens result().
const std::string prompts =
    "point 1 - x [3.121] ? point 1 - y [4.121] ? point 2 - x [1] ? "
    "point 2 - y [5] ? point 3 - x [-1.121] ? point 3 - y [4.121] ? ";

// Takes the figures as text, not as doubles, so the comparison covers every printed digit: four
// decimals, no grouping of thousands, and the sign of a zero. "-0.0000" and "0.0000" are different
// results here, though equal as numbers.
std::string result(const char* radius, const char* x, const char* y) {
    return std::string("\nradius of circle = ") + radius + "\ncircle center coordinates (x,y) = (" + x +
           ", " + y + ")\n";
}

struct Case {
    const char* name;
    // The answers in the order x1, y1, x2, y2, x3, y3. In "3-4-5" they make (0, 0), (4, 0) and (0,
    // 3): the hypotenuse of length 5 is a diameter, so the radius is 2.5 and the centre its
    // midpoint (2, 1.5).
    std::string typed;
    std::string out;
    std::string err;
    // 0 when a circle is printed, 1 when the points are refused.
    int status;
};

// The default points are symmetric about x = 1, which gives the centre's x. Half the chord is
// 2.121 and the point (1, 5) stands 0.879 above it, so the radius is (2.121^2 + 0.879^2) / (2 *
// 0.879) = 2.99845 and the centre's y is 5 - 2.99845 = 2.00155.
const std::string default_result = result("2.9985", "1.0000", "2.0015");
// Takes precedence over the message for one line: two equal points and a third are always on a
// line too, yet these cases, even the one with all three equal, expect this text.
const std::string coincide = "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE\n";
// Expected for typed decimals that are on a line even where their doubles are not quite. (0.1,
// 0.3), (0.2, 0.7) and (0.4, 1.5) satisfy y = 4x - 0.1, but 0.3 and 0.7 have no exact double. An
// exact test on the doubles alone would find a huge circle there.
const std::string one_line = "NO CIRCLE THROUGH THOSE POINTS - THEY LIE ON ONE LINE\n";
// For an entry that is itself infinite or not a number. "nan" and "inf" count as numbers read,
// unlike "abc", which keeps the default. Finite entries whose circle overflows get a different
// message.
const std::string out_of_range = "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE\n";

TEST(Circxy, Dialogues) {
    // clang-format off
    const Case cases[] = {
        {"Enter at every prompt", "\n\n\n\n\n\n", title + prompts + default_result, "", 0},
        {"empty input stream", "", title + prompts + default_result, "", 0},
        {"the defaults typed", "3.121\n4.121\n1\n5\n-1.121\n4.121\n", title + prompts + default_result, "", 0},
        {"3-4-5", "0\n0\n4\n0\n0\n3\n", title + prompts + result("2.5000", "2.0000", "1.5000"), "", 0},
        {"right angle", "0\n0\n2\n0\n0\n2\n", title + prompts + result("1.4142", "1.0000", "1.0000"), "", 0},
        {"general", "1\n1\n5\n2\n3\n7\n", title + prompts + result("3.1915", "2.4091", "3.8636"), "", 0},
        {"no digit grouping", "10000\n10000\n13000\n14000\n10000\n18000\n",
         title + prompts + result("4166.6667", "8833.3333", "14000.0000"), "", 0},
        {"letters keep a default", "0\n0\n4\nabc\n0\n3\n",  // y2 keeps 5: (0, 0), (4, 5), (0, 3)
         title + prompts + result("3.5795", "3.2500", "1.5000"), "", 0},
        {"decimal comma cuts the number", "0\n0\n2,5\n0\n0\n2\n",
         title + prompts + result("1.4142", "1.0000", "1.0000"), "", 0},
        {"national grid", "500000.123\n5000000.456\n500010.5\n5000003.25\n500020.75\n5000000.125\n",
         title + prompts + result("19.4514", "500010.1719", "4999983.8013"), "", 0},
        {"thin triangle", "0\n0\n1\n1e-6\n2\n0\n", title + prompts + result("500000.0000", "1.0000", "-500000.0000"),
         "", 0},
        {"huge circle", "1e200\n0\n0\n1e200\n-1e200\n0\n",
         title + prompts +
             result("999999999999999969733122212510361659474503275455023626482417509503468484355540755341963384047"
                    "062518680275124159738824081821357343682784846393850410472398778710235910667899818111818133061"
                    "67128854888448.0000",
                    "0.0000", "0.0000"),
         "", 0},
        // Exact circles that a construction in rounded arithmetic got wrong.
        {"symmetric about x = 0: an exact zero", "0\n2.4\n1\n0.7\n-1\n0.7\n",
         title + prompts + result("1.1441", "0.0000", "1.2559"), "", 0},
        {"a large coordinate beside small ones", "1e16\n0\n0\n0\n0\n1\n",
         title + prompts + result("5000000000000000.0000", "5000000000000000.0000", "0.5000"), "", 0},
        {"a height of one unit in the last place", "0\n0\n1\n0\n0.5\n2.2204460492503136e-16\n",
         title + prompts + result("562949953421311.8750", "0.5000", "-562949953421311.8750"), "", 0},
        {"differences that do not fit a double", "0\n1e20\n0\n0.1\n30000\n0.7\n",
         title + prompts + result("50000000009999998976.0000", "-999999999984999.8750", "50000000000000000000.0000"),
         "", 0},
        {"distinct points that no rounding puts on one line",
         "3\n1.5\n2.999999999999999\n1.4999999999999987\n3.0000000000000018\n1.4999999999999993\n",
         title + prompts + result("0.0000", "3.0000", "1.5000"), "", 0},
        {"points 1 and 2 coincide", "1\n2\n1\n2\n3\n4\n", title + prompts, coincide, 1},
        {"points 1 and 3 coincide", "1\n2\n3\n4\n1\n2\n", title + prompts, coincide, 1},
        {"all three coincide", "5\n5\n5\n5\n5\n5\n", title + prompts, coincide, 1},
        {"on a horizontal line", "5\n1\n7\n1\n9\n1\n", title + prompts, one_line, 1},
        {"on the diagonal", "0\n0\n1\n1\n3\n3\n", title + prompts, one_line, 1},
        {"decimals on the diagonal", "0.1\n0.1\n0.2\n0.2\n0.3\n0.3\n", title + prompts, one_line, 1},
        {"decimals on a line", "0.1\n0.3\n0.2\n0.7\n0.4\n1.5\n", title + prompts, one_line, 1},
        {"infinite entry", "inf\n0\n0\n1\n1\n0\n", title + prompts, out_of_range, 1},
        {"entry that overflows", "1e999\n0\n0\n1\n1\n0\n", title + prompts, out_of_range, 1},
        {"not a number", "0\n0\n0\n1\nnan\n0\n", title + prompts, out_of_range, 1},
        {"a circle beyond the doubles",
         "1.7976931348623157e308\n1.7976931348623157e308\n-1.7976931348623157e308\n-1.7976931348623157e308\n"
         "1.7976931348623157e308\n-1.7976931348623157e308\n",
         title + prompts, "NO CIRCLE THROUGH THOSE POINTS - THE CIRCLE IS TOO LARGE\n", 1},
        {"a tiny negative centre keeps its sign", "-1\n0\n0.9999999999999998\n0\n0\n5\n",
         title + prompts + result("2.6000", "-0.0000", "2.4000"), "", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto o = run(CIRCXY, c.typed);
        // The whole text is compared, so a stray or repeated prompt fails as surely as a wrong
        // digit. EXPECT, not ASSERT, lets the remaining cases run after a failure.
        EXPECT_EQ(o.out, as_written(c.out)) << c.name;
        EXPECT_EQ(o.err, as_written(c.err)) << c.name;
        EXPECT_EQ(o.status, c.status) << c.name;
    }
}

// The instruction line says the numbering does not matter: all six orders of
// the default points print the same result lines.
TEST(Circxy, AnyOrderOfTheDefaultPoints) {
    // Each string holds both answers for one point and ends its last line, so any three can be
    // joined without two numbers running together.
    const char* points[] = {"3.121\n4.121\n", "1\n5\n", "-1.121\n4.121\n"};
    const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        const std::string typed = std::string(points[order[0]]) + points[order[1]] + points[order[2]];
        const auto o = run(CIRCXY, typed);
        const std::string result_lines = as_written(default_result);
        // Guards the subtraction below: with a shorter output the unsigned difference would wrap
        // round and substr would throw. ASSERT leaves the test at once, so later orders are not
        // tried.
        ASSERT_GE(o.out.size(), result_lines.size()) << typed;
        // Only the tail is compared, including the line feed that ends the prompt line.
        EXPECT_EQ(o.out.substr(o.out.size() - result_lines.size()), result_lines) << typed;
        EXPECT_EQ(o.status, 0);
    }
}

}  // namespace
