#include <gtest/gtest.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "console/stream.hpp"
#include "streams.hpp"

namespace {

using console::testing::dialogue;

// Three prompts in a row over the given input: what each one stored.
std::vector<double> three_answers(const std::string& input, std::string* prompts = nullptr) {
    std::vector<double> v(3, 0.0);
    const std::string out = dialogue(input, [&](std::FILE* in, std::FILE* f) {
        for (double& x : v) console::vin("v", &x, "lf", 7.0, "", in, f);
    });
    if (prompts != nullptr) *prompts = out;
    return v;
}

struct Case {
    const char* name;
    std::string input;
    std::vector<double> stored;
};

// However a line ends, and however long it is, it is one answer: nothing of
// it is left over for the next prompt.
TEST(Lines, EachLineIsOneAnswer) {
    // clang-format off
    const Case cases[] = {
        {"plain", "1\n2\n3\n", {1, 2, 3}},
        {"carriage returns", "1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"carriage return alone on a line", "\r\n2\r\n\r\n", {7, 2, 7}},
        {"last line without line end", "1\n2\n3", {1, 2, 3}},
        {"last line is a carriage return", "1\n2\n\r", {1, 2, 7}},
        {"input ends early", "1\n", {1, 7, 7}},
        {"long line", "4" + std::string(100000, 'x') + "\n5\n6\n", {4, 5, 6}},
        {"long line of blanks", std::string(5000, ' ') + "\n5\n6\n", {7, 5, 6}},
        {"long number is cut, not changed", std::string(2000, '9') + "\n5\n6\n", {7, 5, 6}},
        {"long number of zeros", std::string(1500, '0') + "1\n5\n6\n", {7, 5, 6}},
        {"number just inside the kept part", std::string(1021, ' ') + "8" + std::string(10, 'x') + "\n5\n6\n", {8, 5, 6}},
        {"NUL ends the text", std::string("3\0" "9\n5\n6\n", 8), {3, 5, 6}},
        {"NUL first", std::string("\0" "9\n5\n6\n", 7), {7, 5, 6}},
        {"inner carriage return stays", "1\r5\n2\n3\n", {1, 2, 3}},
        {"escape sequence", "\x1b[A\n2\n3\n", {7, 2, 3}},
        {"invalid UTF-8", "\xff\xfe" "1\n2\n3\n", {7, 2, 3}},
        {"format directives are text", "%s%n%x\n2\n3\n", {7, 2, 3}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(three_answers(c.input), c.stored) << c.name;
}

// A number converts when it ends within the line's first 1023 characters,
// whatever follows it; one that runs past them does not, even where the
// characters up to the limit would read as a shorter number on their own.
TEST(Lines, NumberAtTheLimitOfTheLine) {
    const auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const Case cases[] = {
        {"ends at the limit, a blank follows", blanks(1021) + "12 \n5\n6\n", {12, 5, 6}},
        {"ends at the limit, letters follow", blanks(1021) + "12abc\n5\n6\n", {12, 5, 6}},
        {"ends at the limit with the line", blanks(1021) + "12\n5\n6\n", {12, 5, 6}},
        {"ends one past the limit", blanks(1022) + "12 \n5\n6\n", {7, 5, 6}},
        {"exponent up to the limit", blanks(1020) + "1e5 \n5\n6\n", {1e5, 5, 6}},
        {"exponent past the limit", blanks(1021) + "1e5 \n5\n6\n", {7, 5, 6}},  // not 1
        {"signed exponent past the limit", blanks(1020) + "1e+5\n5\n6\n", {7, 5, 6}},
        {"hexadecimal up to the limit", blanks(1018) + "0x1p3 \n5\n6\n", {8, 5, 6}},
        {"hexadecimal past the limit", blanks(1019) + "0x1p3\n5\n6\n", {7, 5, 6}},  // not 1
        {"inf up to the limit", blanks(1020) + "inf \n5\n6\n", {inf, 5, 6}},
        {"infinity past the limit", blanks(1020) + "infinity\n5\n6\n", {7, 5, 6}},  // not inf
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(three_answers(c.input), c.stored) << c.name;

    // The integer conversions keep the same limit.
    for (const char* descriptor : {"ld", "lu"}) {
        for (const std::size_t n : {1021u, 1022u}) {
            std::uint32_t stored = 0;
            dialogue(blanks(n) + "12 \n", [&](std::FILE* in, std::FILE* out) {
                console::vin("n", &stored, descriptor, 5.0, "", in, out);
            });
            EXPECT_EQ(stored, n == 1021 ? 12u : 5u) << descriptor << " after " << n << " blanks";
        }
    }
}

// A carriage return just before the line end belongs to the line end, not
// to the line: a character prompt takes its default for "\r\n", a text
// prompt takes the text without it, and a number still ends where it did.
TEST(Lines, CarriageReturnBelongsToTheLineEnd) {
    char c = 'q';
    char text[40] = "abc";
    dialogue("\r\nxyz\r\n", [&](std::FILE* in, std::FILE* out) {
        console::vin("c", &c, "c", 65.0, "", in, out);
        console::vin("s", text, "s", 0.0, "", in, out);
    });
    EXPECT_EQ(c, 'A');
    EXPECT_STREQ(text, "xyz");
    EXPECT_EQ(three_answers(std::string(1022, ' ') + "5\r\n6\n"), (std::vector<double>{5, 6, 7}));
    EXPECT_EQ(three_answers(std::string(1022, ' ') + "59\r\n6\n"), (std::vector<double>{7, 6, 7}));
}

// The prompt reaches the stream's file before vin waits for the line, so
// a person or a program at the other end of a pipe sees it. The input is
// the output's own file, read through a second stream: the line vin reads is
// what of its prompt had reached the file when the read began, and the label
// is a number, so that the value stored tells which. The label's number
// means the prompt was there; the default, that the file was still empty.
TEST(Lines, PromptIsFlushedBeforeReading) {
    const char* name = "lines_prompt_flush_test.txt";
    std::FILE* out = std::fopen(name, "wb");
    ASSERT_NE(out, nullptr);
    std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
    std::FILE* in = std::fopen(name, "rb");
    ASSERT_NE(in, nullptr);
    double x = 0.0;
    console::vin("2.5", &x, "lf", 3.121, "", in, out);
    std::fclose(in);
    std::fclose(out);
    std::remove(name);
    EXPECT_EQ(x, 2.5) << "the prompt was not in the file when vin read its line";
}

// A stream over the file named whose every read fails: the file is opened
// for writing only. (Windows's C runtime takes a read of a stream opened for
// writing for the end of the file, so there the stream is a reading one over
// a descriptor that the system lets write only.)
std::FILE* unreadable(const char* name) {
#ifdef _WIN32
    const int descriptor = _open(name, _O_WRONLY | _O_BINARY);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "rb");
#else
    return std::fopen(name, "ab");
#endif
}

// A stream that fails counts as ended: the default, at once, though the
// file holds answers.
TEST(Lines, ReadErrorIsEndOfInput) {
    const char* name = "lines_read_error_test.txt";
    std::FILE* answers = std::fopen(name, "wb");
    ASSERT_NE(answers, nullptr);
    std::fputs("9\n8\n", answers);
    std::fclose(answers);
    std::FILE* in = unreadable(name);
    ASSERT_NE(in, nullptr);
    double a = 0.0;
    double b = 0.0;
    const std::string out = console::testing::written([&](std::FILE* f) {
        console::vin("a", &a, "lf", 1.5, "", in, f);
        console::vin("b", &b, "lf", 2.5, "", in, f);
    });
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    std::remove(name);
    EXPECT_TRUE(failed) << "the reads were meant to fail";
    EXPECT_EQ(out, "a [1.5] ? b [2.5] ? ");
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 2.5);
}

}  // namespace
