// The scan of a command line's options, word by word, as getopt_long scans
// one: beginnings of long names, values after '=' or as the next word,
// clusters of short options, and "--".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.hpp"

namespace {

using frontend::Found;
using frontend::Option;

// Two names share a beginning ("dra"), and one is the beginning of another
// ("draw" of "drawing"), so that ambiguity and whole names show.
constexpr Option options[] = {
    {"drawing", 'd', true},
    {"draft", '\0', false},
    {"draw", '\0', false},
    {"help", 'h', false},
};

// A step as text: "option drawing=a.svg", "operand foo", "ambiguous --dra".
std::string shown(const frontend::Step& s) {
    const std::string typed = s.letter != '\0' ? std::string("-") + s.letter : (s.text ? s.text : "");
    switch (s.found) {
        case Found::option:
            return std::string("option ") + options[s.index].name +
                   (s.argument ? std::string("=") + s.argument : "");
        case Found::operand: return "operand " + typed;
        case Found::end: return "end";
        case Found::unknown: return "unknown " + typed;
        case Found::ambiguous:
            return "ambiguous " + typed + " " + options[s.index].name + "|" + options[s.other].name;
        case Found::missing_argument: return std::string("missing ") + options[s.index].name;
        case Found::unwanted_argument: return std::string("unwanted ") + options[s.index].name;
    }
    return "?";
}

struct Case {
    std::vector<const char*> words;  // after the program's name
    std::vector<std::string> steps;  // up to the end, or up to a mistake
};

TEST(Options, ScansAsGetoptLong) {
    // clang-format off
    const Case cases[] = {
        {{}, {"end"}},
        {{"--drawing", "a.svg"}, {"option drawing=a.svg", "end"}},
        {{"--drawing=a.svg"}, {"option drawing=a.svg", "end"}},
        {{"--drawing="}, {"option drawing=", "end"}},
        {{"--drawi", "a"}, {"option drawing=a", "end"}},
        {{"--draw"}, {"option draw", "end"}},               // whole, though it begins "drawing"
        {{"--dra"}, {"ambiguous --dra drawing|draft"}},
        {{"--d=x"}, {"ambiguous --d=x drawing|draft"}},
        {{"--drawing"}, {"missing drawing"}},
        {{"--drawing", "--help"}, {"option drawing=--help", "end"}},  // the next word, whatever it is
        {{"--draft=1"}, {"unwanted draft"}},
        {{"--h"}, {"option help", "end"}},
        {{"--x"}, {"unknown --x"}},
        {{"--helpme"}, {"unknown --helpme"}},
        {{"-h"}, {"option help", "end"}},
        {{"-hda"}, {"option help", "option drawing=a", "end"}},
        {{"-hd", "a"}, {"option help", "option drawing=a", "end"}},
        {{"-d"}, {"missing drawing"}},
        {{"-hx"}, {"option help", "unknown -x"}},
        {{"foo", "-h", "bar"}, {"operand foo", "option help", "operand bar", "end"}},
        {{"-"}, {"operand -", "end"}},
        {{""}, {"operand ", "end"}},
        {{"--", "-h", "--help"}, {"operand -h", "operand --help", "end"}},
        {{"--", "--"}, {"operand --", "end"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"prog"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        frontend::Scan scan{static_cast<int>(argv.size()), argv.data()};
        std::string line;
        for (const char* w : c.words) line += std::string(" '") + w + "'";
        std::vector<std::string> steps;
        for (;;) {
            const frontend::Step s = scan_next(scan, options, 4);
            steps.push_back(shown(s));
            if (s.found != Found::option && s.found != Found::operand) break;
        }
        EXPECT_EQ(steps, c.steps) << line;
    }
}

}  // namespace
