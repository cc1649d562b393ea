// The record of what the dialogue wrote, from which the window is drawn
// again, and the order in which Up brings back earlier answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history.hpp"
#include "record.hpp"

namespace {

using platform::posix::Record;

std::string recorded(const std::vector<std::string>& writes) {
    static Record r;
    r = Record{};
    for (const std::string& w : writes) platform::posix::record_add(r, w.data(), w.size());
    return std::string(r.text, r.size);
}

struct AddCase {
    const char* name;
    std::vector<std::string> writes;
    std::string kept;
};

// Text and line ends are kept as written; control sequences, also when a
// write ends inside one, and other control characters are not.
TEST(Record, KeepsTextWithoutControlSequences) {
    // clang-format off
    const AddCase cases[] = {
        {"plain lines",                 {"ab\n", "cd"},                         "ab\ncd"},
        {"colours and the clear",       {"\x1b[42;93m\x1b[2J\x1b[HTITLE\n"},    "TITLE\n"},
        {"a sequence across writes",    {"a\x1b", "[4", "2mb"},                 "ab"},
        {"an escape and one character", {"a\x1b" "7b"},                          "ab"},
        {"carriage returns and bells",  {"a\r\n\a\tb"},                         "a\n\tb"},
        {"UTF-8 kept whole",            {"12\xc3\xa9\xe2\x82\xac"},             "12\xc3\xa9\xe2\x82\xac"},
    };
    // clang-format on
    for (const AddCase& c : cases) EXPECT_EQ(recorded(c.writes), c.kept) << c.name;
}

// A full record drops its older half up to a line end, and keeps the newest
// bytes whole.
TEST(Record, DropsTheOlderHalfWhenFull) {
    static Record r;
    r = Record{};
    const std::string line(99, 'x');
    for (int i = 0; i < 1000; ++i) {
        const std::string numbered = std::to_string(i) + line + "\n";
        platform::posix::record_add(r, numbered.data(), numbered.size());
    }
    ASSERT_LE(r.size, Record::capacity);
    ASSERT_GT(r.size, Record::capacity / 3);
    const std::string kept(r.text, r.size);
    EXPECT_EQ(kept.substr(kept.size() - line.size() - 4), "999" + line + "\n");
    // It begins with a whole line.
    const std::size_t first = kept.find('\n');
    EXPECT_EQ(kept.substr(first - line.size(), line.size()), line);
    EXPECT_NE(kept[0], 'x');
}

struct TailCase {
    const char* name;
    std::string text;
    unsigned rows;
    unsigned columns;
    std::string shown;
};

// Whole lines from the end, as many as fit, a long line taking as many rows
// as it wraps into.
TEST(Record, TailIsTheEndThatFits) {
    // clang-format off
    const TailCase cases[] = {
        {"all fits",                    "A\n\nB\n",              5,  80, "A\n\nB\n"},
        {"the last rows",               "A\nB\nC\nD\n",          2,  80, "C\nD\n"},
        {"an empty line takes a row",   "A\n\nC\n",              2,  80, "\nC\n"},
        {"a wrapped line takes two",    "A\n" + std::string(81, 'w') + "\n", 2, 80,
                                        std::string(81, 'w') + "\n"},
        {"one that does not fit goes",  "A\n" + std::string(161, 'w') + "\n", 2, 80, ""},
        {"text after the last line end", "A\nB\nprompt ? ",     2,  80, "B\nprompt ? "},
        {"UTF-8 counts a column each",  "A\n" + std::string(40, 'a') + std::string(40 * 0, 'b') +
                                        "\xe2\x88\x92\xe2\x88\x92\n", 1, 42,
                                        std::string(40, 'a') + "\xe2\x88\x92\xe2\x88\x92\n"},
        {"no rows",                     "A\n",                   0,  80, ""},
    };
    // clang-format on
    for (const TailCase& c : cases) {
        static Record r;
        r = Record{};
        platform::posix::record_add(r, c.text.data(), c.text.size());
        const std::size_t at = platform::posix::record_tail(r, c.rows, c.columns);
        EXPECT_EQ(std::string(r.text + at, r.size - at), c.shown) << c.name;
    }
}

struct RecallCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> given;  // prompt, answer
    const char* prompt;
    std::vector<std::string> recalled;  // oldest first: Up brings the last one first
};

// Up brings back first the last answer to the same prompt, then the others
// newest first; an empty answer is not kept, nor one answer twice in a row.
TEST(History, SamePromptFirstNoEmptiesNoRepeats) {
    // clang-format off
    const RecallCase cases[] = {
        {"the same prompt's answer first",
         {{"1-2", "3"}, {"1-3", "4"}, {"2-3", "50"}}, "1-2", {"4", "50", "3"}},
        {"the newest answer of that prompt",
         {{"1-2", "3"}, {"1-3", "4"}, {"1-2", "5"}, {"2-3", "6"}}, "1-2", {"3", "4", "6", "5"}},
        {"a prompt not answered yet: all in order",
         {{"1-2", "3"}, {"1-3", "4"}}, "2-3", {"3", "4"}},
        {"empty answers are not kept",
         {{"1-2", "3"}, {"1-3", ""}, {"2-3", ""}}, "1-3", {"3"}},
        {"no repeat in a row",
         {{"1-2", "4"}, {"1-3", "3"}, {"2-3", "50"}, {"1-2", "3"}, {"1-3", ""}}, "2-3", {"4", "3", "50"}},
        {"repeats apart stay",
         {{"x", "1"}, {"y", "2"}, {"z", "1"}}, "w", {"1", "2", "1"}},
    };
    // clang-format on
    for (const RecallCase& c : cases) {
        static platform::posix::Answers answers;
        answers = platform::posix::Answers{};
        for (const auto& [prompt, answer] : c.given)
            platform::posix::remember(answers, platform::posix::prompt_key(prompt), answer,
                                      std::char_traits<char>::length(answer));
        std::size_t order[platform::posix::Answers::kept];
        std::size_t n = 0;
        platform::posix::recall_order(answers, platform::posix::prompt_key(c.prompt), order, n);
        std::vector<std::string> got;
        for (std::size_t i = 0; i < n; ++i)
            got.emplace_back(answers.answers[order[i]].text, answers.answers[order[i]].size);
        EXPECT_EQ(got, c.recalled) << c.name;
    }
}

}  // namespace
