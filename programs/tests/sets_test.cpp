// Lines of a file of sets taken apart: blank lines and comments skipped, a
// first line of names a header, fields split at blanks or, in a line with a
// comma, at commas alone, and every line that is not a set said why.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sets.hpp"

namespace {

using frontend::LineKind;

struct Case {
    const char* text;
    bool may_be_header;
    LineKind kind;
    const char* fields;   // the fields read, joined by '|'
    std::string problem;  // for LineKind::problem
};

const std::string comma_note = " (a line with commas is split at them; the decimal point is '.')";

TEST(Sets, LinesTakenApart) {
    const std::string long_field(60, '7');
    const std::string bad_long = "1 2 x" + long_field;
    // clang-format off
    const Case cases[] = {
        {"", false, LineKind::skipped, "", ""},
        {" \t ", false, LineKind::skipped, "", ""},
        {"\r", false, LineKind::skipped, "", ""},
        {"# x1 y1", true, LineKind::skipped, "", ""},
        {"  # indented", false, LineKind::skipped, "", ""},
        {"3 4 5", true, LineKind::set, "3|4|5", ""},
        {"3\t4  5\r", false, LineKind::set, "3|4|5", ""},
        {"  3 4 5  ", false, LineKind::set, "3|4|5", ""},
        {"3,4,5", false, LineKind::set, "3|4|5", ""},
        {"3, 4 ,\t5\r", false, LineKind::set, "3|4|5", ""},
        {"-0x1p3 +inf 1e-3", false, LineKind::set, "-0x1p3|+inf|1e-3", ""},
        // a header: a first line none of whose fields is a number
        {"l12,l13,l23", true, LineKind::header, "", ""},
        {"a b c d e f g", true, LineKind::header, "", ""},
        {"l12,l13,l23", false, LineKind::problem, "l12|l13|l23", "field 1 is not a number: 'l12'"},
        // a typo makes no header: one field is a number
        {"3 o.5 5", true, LineKind::problem, "3|o.5|5", "field 2 is not a number: 'o.5'"},
        {"length 1 2", true, LineKind::problem, "length|1|2", "field 1 is not a number: 'length'"},
        // wrong counts
        {"3 4", false, LineKind::problem, "3|4", "3 values are needed, not 2"},
        {"3 4 5 6", false, LineKind::problem, "3|4|5", "3 values are needed, not 4"},
        {"3 4 5 #", false, LineKind::problem, "3|4|5", "3 values are needed, not 4"},
        // decimal commas are never separators without a word
        {"1,5 2,5 3,5", false, LineKind::problem, "1|5 2|5 3", "3 values are needed, not 4" + comma_note},
        {"1,5 2,5", false, LineKind::problem, "1|5 2|5", "field 2 is not a number: '5 2'" + comma_note},
        {"3,,5", false, LineKind::problem, "3||5", "field 2 is empty" + comma_note},
        {"3,4,", false, LineKind::problem, "3|4|", "field 3 is empty" + comma_note},
        {",3,4", false, LineKind::problem, "|3|4", "field 1 is empty" + comma_note},
        // what a field shows: control characters escaped, a long one cut
        {"3 4 5\x01", false, LineKind::problem, "3|4|5\x01", "field 3 is not a number: '5\\x01'"},
        {"3 4 5mm", false, LineKind::problem, "3|4|5mm", "field 3 is not a number: '5mm'"},
        {bad_long.c_str(), false, LineKind::problem, "", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        frontend::Line line;
        frontend::read_line(c.text, std::strlen(c.text), 3, c.may_be_header, line);
        EXPECT_EQ(line.kind, c.kind) << "'" << c.text << "'";
        if (c.kind == LineKind::set || c.kind == LineKind::problem) {
            std::string fields;
            for (int i = 0; i < line.field_count && i < 3; ++i) {
                if (i > 0) fields += '|';
                fields.append(line.fields[i], line.lengths[i]);
            }
            if (c.text != bad_long.c_str()) {
                EXPECT_EQ(fields, c.fields) << c.text;
            }
        }
        if (c.kind != LineKind::problem) continue;
        if (c.text == bad_long.c_str()) {
            // cut to what a message holds, marked
            const std::string shown = line.problem;
            EXPECT_EQ(shown.rfind("field 3 is not a number: 'x7777", 0), 0u) << shown;
            EXPECT_EQ(shown.substr(shown.size() - 4), "...'") << shown;
            EXPECT_LT(shown.size(), 80u) << shown;
        } else {
            EXPECT_EQ(std::string(line.problem), c.problem) << c.text;
        }
    }
}

// The numbers of a set, as read.
TEST(Sets, ValuesOfASet) {
    frontend::Line line;
    const char text[] = "0x1p-2, -1e3 ,7";
    frontend::read_line(text, sizeof text - 1, 3, false, line);
    ASSERT_EQ(line.kind, LineKind::set);
    EXPECT_EQ(line.values[0], 0.25);
    EXPECT_EQ(line.values[1], -1000.0);
    EXPECT_EQ(line.values[2], 7.0);
}

}  // namespace
