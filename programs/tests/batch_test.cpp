// Values on the command line and files of sets (--batch), against the
// dialogue: for the same values every format gives the dialogue's result,
// digit for digit, or its refusal; --exact gives the stored doubles back;
// lines that are not sets are said so, each on standard error and in its own
// record; and the exit status keeps no result, misuse and bad lines apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "geometry/geometry.hpp"
#include "run.hpp"

namespace {

using frontend::testing::as_written;
using frontend::testing::Output;
using frontend::testing::run;

// A program under test and what its records hold.
struct Program {
    const char* path;
    std::string name;
    int value_count;
    std::string header;  // the csv header's fields after "file,line,"
};

const Program circxy = {CIRCXY, "circxy", 6,
                        "x1,y1,x2,y2,x3,y3,status,radius,center_x,center_y,diameter,message"};
const Program circlen = {CIRCLEN, "circlen", 3, "l12,l13,l23,status,radius,diameter,message"};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) w.push_back(text.substr(start, i - start));
    }
    return w;
}

std::vector<const char*> pointers(const std::vector<std::string>& w) {
    std::vector<const char*> p;
    for (const std::string& s : w) p.push_back(s.c_str());
    return p;
}

// The stored results of a set, from the geometry itself: circxy's radius,
// centre and diameter, circlen's radius and diameter; empty when there is
// none (circlen also refuses a diameter beyond the doubles).
std::vector<double> stored(const Program& p, const std::vector<double>& v) {
    if (p.value_count == 6) {
        double cx = 0.0, cy = 0.0, r = 0.0;
        if (geometry::circ3(v[0], v[1], v[2], v[3], v[4], v[5], cx, cy, r) != geometry::CircleStatus::found)
            return {};
        return {r, cx, cy, 2.0 * r};
    }
    double r = 0.0;
    if (geometry::circr(v[0], v[1], v[2], r) != 1 || !std::isfinite(2.0 * r)) return {};
    return {r, 2.0 * r};
}

// What the dialogue makes of a set typed at its prompts: its result lines
// (without the empty line in front of circxy's), or its message for no
// result.
struct Dialogue {
    bool found;
    std::string lines;    // the result lines, or the message line
    std::string numbers;  // the results as the lines print them, joined by ','
};

// A text as written on this system, with its line ends as '\n' again.
std::string as_read(const std::string& written) {
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n' &&
            as_written("\n") != "\n")
            continue;
        text.push_back(written[i]);
    }
    return text;
}

Dialogue dialogue(const Program& p, const std::vector<std::string>& values) {
    std::string typed;
    for (const std::string& v : values) typed += v + "\n";
    auto o = run(p.path, typed);
    o.out = as_read(o.out);
    o.err = as_read(o.err);
    // After the last prompt of the first cycle.
    std::size_t at = 0;
    for (int i = 0; i < p.value_count; ++i) at = o.out.find("] ? ", at) + 4;
    std::string after = o.out.substr(at);
    Dialogue d{false, "", ""};
    if (p.value_count == 6) {
        d.found = o.status == 0;
        d.lines = d.found ? after.substr(1) : o.err;
    } else {
        const std::string refusal = "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n";
        d.found = after.rfind(refusal, 0) != 0;
        d.lines = d.found ? after : refusal;
    }
    if (!d.found) return d;
    // The numbers: after each "= " and ", " of the lines, up to ',', ')' or
    // the line end.
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const bool start = (d.lines.compare(i, 2, "= ") == 0 && d.lines[i + 2] != '(') ||
                           d.lines.compare(i, 3, "= (") == 0 || d.lines.compare(i, 2, ", ") == 0;
        if (!start) continue;
        i += d.lines.compare(i, 3, "= (") == 0 ? 3 : 2;
        const std::size_t end = d.lines.find_first_of(",)\n", i);
        if (!d.numbers.empty()) d.numbers += ',';
        d.numbers += d.lines.substr(i, end - i);
        i = end - 1;
    }
    return d;
}

std::string fixed(double v, int digits) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

// The sets of the comparison, as typed: random ones of the kinds people
// type, and the hard cases.
std::vector<std::string> circxy_sets() {
    std::vector<std::string> sets = {
        "0 0 4 0 0 3",
        "3.121 4.121 1 5 -1.121 4.121",
        "1 1 5 2 3 7",
        // the centre exactly on an axis, and a tiny negative one
        "-1 0 1 0 0 1",
        "0 2.4 1 0.7 -1 0.7",
        "-1 0 0.9999999999999998 0 0 5",
        // needles and thin triangles
        "0 0 1 1e-6 2 0",
        "0 0 1 0 0.5 2.2204460492503136e-16",
        "0 1 1 1 2 0.9999999999999997",
        "3 1.5 2.999999999999999 1.4999999999999987 3.0000000000000018 1.4999999999999993",
        // collinear, nearly and exactly; coinciding points
        "5 1 7 1 9 1",
        "0.1 0.1 0.2 0.2 0.3 0.3",
        "0.1 0.3 0.2 0.7 0.4 1.5",
        "1 2 1 2 3 4",
        "5 5 5 5 5 5",
        // out of range, too large, and a circle whose diameter is beyond the doubles
        "inf 0 0 1 1 0",
        "1e999 0 0 1 1 0",
        "0 0 0 1 nan 0",
        "1.7976931348623157e308 1.7976931348623157e308 -1.7976931348623157e308 -1.7976931348623157e308 "
        "1.7976931348623157e308 -1.7976931348623157e308",
        "1e308 0 -1e308 0 0 1e308",
        "1e200 0 0 1e200 -1e200 0",
        // the number syntax: signs, hexadecimal, exponents
        "-0x1p3 +0 0x10 0 0 .5",
        "1e-3 -2E2 +3. -.25 7e+1 0X1.8P1",
        // surveying coordinates
        "500000.123 5000000.456 500010.5 5000003.25 500020.75 5000000.125",
    };
    std::mt19937_64 random(27);
    for (int i = 0; i < 30; ++i) {
        std::string set;
        for (int k = 0; k < 6; ++k) {
            char text[64];
            const double v =
                static_cast<double>(static_cast<std::int64_t>(random() % 2000000) - 1000000) / 1000.0;
            std::snprintf(text, sizeof text, i % 3 == 0 ? "%.0f" : "%.3f", i % 3 == 2 ? v * 1e4 : v);
            set += (k > 0 ? " " : "") + std::string(text);
        }
        sets.push_back(set);
    }
    return sets;
}

std::vector<std::string> circlen_sets() {
    std::vector<std::string> sets = {
        "2 1.1 1.1",
        "3 4 5",
        "5 4 3",
        "5 5 3",
        "1 1 1",
        "2 2 3.9",
        "3000 4000 5000",
        // refused: flat, zero, negative, not finite, a diameter beyond the doubles
        "1 2 3",
        "0 3 4",
        "0 0 0",
        "-5 -5 -5",
        "3 4 -5",
        "inf 1 1",
        "nan 1 1",
        "1e308 1e308 1e308",
        // needles that are triangles
        "1 1 1e-300",
        "1e300 1e300 1e300",
        "1 1 2.2204460492503131e-16",
        // the number syntax
        "0x1p2 +3. 5e0",
        "-.0 1 1",
    };
    std::mt19937_64 random(28);
    for (int i = 0; i < 30; ++i) {
        std::string set;
        for (int k = 0; k < 3; ++k) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(i % 4),
                          static_cast<double>(random() % 1000000 + 1) / 997.0);
            set += (k > 0 ? " " : "") + std::string(text);
        }
        sets.push_back(set);
    }
    return sets;
}

// A record as csv, tsv or json gives it, built here from the dialogue's
// result: the fields in order, the inputs as typed.
std::string record(const Program& p, const char* format, const std::string& file, int line,
                   const std::vector<std::string>& inputs, const std::string& status,
                   const std::vector<std::string>& results, const std::string& message) {
    const std::vector<std::string> names = [&] {
        std::vector<std::string> n;
        std::string h = p.header;
        std::size_t i = 0;
        while (i <= h.size()) {
            const std::size_t comma = h.find(',', i);
            n.push_back(h.substr(i, comma == std::string::npos ? std::string::npos : comma - i));
            if (comma == std::string::npos) break;
            i = comma + 1;
        }
        return n;
    }();
    std::vector<std::string> values = {file, line > 0 ? std::to_string(line) : ""};
    for (const std::string& v : inputs) values.push_back(v);
    values.push_back(status);
    for (const std::string& r : results) values.push_back(r);
    values.push_back(message);
    const bool json = std::strcmp(format, "json") == 0;
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool number =
            i == 1 || (i > static_cast<std::size_t>(p.value_count) + 2 && i + 1 < values.size());
        if (json) {
            text += i == 0 ? "{\"" : ",\"";
            text += (i == 0 ? "file" : i == 1 ? "line" : names[i - 2]) + "\":";
            if (values[i].empty()) {
                text += "null";
            } else {
                text += number ? values[i] : "\"" + values[i] + "\"";
            }
        } else {
            if (i > 0) text += std::strcmp(format, "csv") == 0 ? ',' : '\t';
            text += values[i];
        }
    }
    return text + (json ? "}\n" : "\n");
}

void compare_with_dialogue(const Program& p, const std::vector<std::string>& sets) {
    std::vector<Dialogue> dialogues;
    std::string file;  // every set, one a line
    std::string text;  // what --batch writes in text
    bool all_found = true;
    for (const std::string& set : sets) {
        const std::vector<std::string> values = words(set);
        const Dialogue d = dialogue(p, values);
        dialogues.push_back(d);
        all_found = all_found && d.found;
        // The values on the command line: the dialogue's lines, or its
        // message on standard error, and nothing read.
        const auto o = run(p.path, "", Output::captured, pointers(values));
        EXPECT_EQ(o.out, as_written(d.found ? d.lines : "")) << p.name << " " << set;
        EXPECT_EQ(o.err, as_written(d.found ? "" : d.lines)) << p.name << " " << set;
        EXPECT_EQ(o.status, d.found ? 0 : 1) << p.name << " " << set;
        file += set + "\n";
        text += (text.empty() ? "" : "\n") + d.lines;
    }
    const auto o = run(p.path, file, Output::captured, {"--batch"});
    EXPECT_EQ(o.out, as_written(text)) << p.name;
    EXPECT_EQ(o.err, "") << p.name;
    EXPECT_EQ(o.status, all_found ? 0 : 1) << p.name;

    for (const char* format : {"csv", "tsv", "json"}) {
        std::string expected;
        if (std::strcmp(format, "json") != 0) {
            expected = "file,line," + p.header + "\n";
            if (std::strcmp(format, "tsv") == 0) {
                for (char& c : expected) c = c == ',' ? '\t' : c;
            }
        }
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const Dialogue& d = dialogues[i];
            const std::vector<std::string> values = words(sets[i]);
            std::vector<std::string> results;
            std::string status = "ok", message;
            if (d.found) {
                std::string joined = d.numbers;
                for (char& c : joined) c = c == ',' ? ' ' : c;
                results = words(joined);
                if (p.value_count == 6) {
                    // circxy's diameter, which its dialogue does not print
                    std::vector<double> v;
                    for (const std::string& s : values) v.push_back(std::strtod(s.c_str(), nullptr));
                    const double diameter = stored(p, v)[3];
                    results.push_back(std::isfinite(diameter) ? fixed(diameter, 4) : "");
                }
            } else {
                results.assign(p.value_count == 6 ? 4 : 2, "");
                message = d.lines.substr(0, d.lines.size() - 1);
                status = p.value_count == 3                               ? "refused"
                         : message.find("COINCIDE") != std::string::npos  ? "coincide"
                         : message.find("ONE LINE") != std::string::npos  ? "collinear"
                         : message.find("TOO LARGE") != std::string::npos ? "too_large"
                                                                          : "out_of_range";
            }
            expected += record(p, format, "-", static_cast<int>(i + 1), values, status, results, message);
        }
        const auto r = run(p.path, file, Output::captured, {"--batch", "--format", format});
        EXPECT_EQ(r.out, as_written(expected)) << p.name << " " << format;
        EXPECT_EQ(r.status, all_found ? 0 : 1) << p.name << " " << format;
    }
}

TEST(Batch, CircxyEqualsTheDialogueInEveryFormat) { compare_with_dialogue(circxy, circxy_sets()); }
TEST(Batch, CirclenEqualsTheDialogueInEveryFormat) { compare_with_dialogue(circlen, circlen_sets()); }

// --exact writes the stored doubles: read back, they are the geometry's own
// results, bit for bit; and --digits N is printf's %.Nf of them.
TEST(Batch, ExactGivesTheStoredDoublesBack) {
    for (const Program* p : {&circxy, &circlen}) {
        const std::vector<std::string> sets = p == &circxy ? circxy_sets() : circlen_sets();
        std::string file;
        for (const std::string& set : sets) file += set + "\n";
        const auto exact = run(p->path, file, Output::captured, {"--batch", "--exact", "--format=tsv"});
        const auto digits =
            run(p->path, file, Output::captured, {"--batch", "--digits", "9", "--format=tsv"});
        std::size_t at = exact.out.find('\n') + 1, digits_at = digits.out.find('\n') + 1;
        for (const std::string& set : sets) {
            std::vector<double> v;
            for (const std::string& s : words(set)) v.push_back(std::strtod(s.c_str(), nullptr));
            const std::vector<double> results = stored(*p, v);
            const std::size_t end = exact.out.find('\n', at), digits_end = digits.out.find('\n', digits_at);
            const std::string row = exact.out.substr(at, end - at);
            const std::string digits_row = digits.out.substr(digits_at, digits_end - digits_at);
            at = end + 1;
            digits_at = digits_end + 1;
            std::vector<std::string> fields, digits_fields;
            for (std::size_t i = 0, j = 0; j != std::string::npos; i = j + 1) {
                j = row.find('\t', i);
                fields.push_back(row.substr(i, j == std::string::npos ? j : j - i));
            }
            for (std::size_t i = 0, j = 0; j != std::string::npos; i = j + 1) {
                j = digits_row.find('\t', i);
                digits_fields.push_back(digits_row.substr(i, j == std::string::npos ? j : j - i));
            }
            const std::size_t first = static_cast<std::size_t>(p->value_count) + 3;
            for (std::size_t k = 0; k < results.size(); ++k) {
                if (!std::isfinite(results[k])) {
                    EXPECT_EQ(fields[first + k], "") << set;
                    continue;
                }
                const double back = std::strtod(fields[first + k].c_str(), nullptr);
                EXPECT_EQ(std::memcmp(&back, &results[k], sizeof back), 0)
                    << set << ": " << fields[first + k];
                EXPECT_EQ(digits_fields[first + k], fixed(results[k], 9)) << set;
            }
            if (results.empty()) {
                EXPECT_EQ(fields[first], "") << set;
            }
        }
    }
}

// A file of the test's own, in a folder of its own under the system's
// temporary folder, removed with it at the end of the test program.
std::string write_file(const std::string& name, const std::string& contents) {
    static const std::filesystem::path folder = [] {
        std::random_device seed;
        const std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("circ-batch-test-" + std::to_string(seed()));
        std::filesystem::create_directories(f);
        static const struct Remove {
            std::filesystem::path f;
            ~Remove() {
                std::error_code ignored;
                std::filesystem::remove_all(f, ignored);
            }
        } remove{f};
        return f;
    }();
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

// A thousand sets as a spreadsheet exports them (a byte order mark, a header,
// CR LF line ends), with comments, blank lines and lines of every kind that
// is not a set among them: one record for each set and each such line, in
// order, one message for each such line, and status 3.
TEST(Batch, AThousandSetsWithBadLinesAmongThem) {
    struct Bad {
        std::string line;
        std::string problem;
    };
    const std::string too_long(5000, '1');
    const std::string note = " (a line with commas is split at them; the decimal point is '.')";
    // clang-format off
    const Bad bad[] = {
        {"0,0,4,0,0,3mm", "field 6 is not a number: '3mm'"},
        {"o.5,0,4,0,0,3", "field 1 is not a number: 'o.5'"},
        {"0,0,4,0,0", "6 values are needed, not 5" + note},
        {"0,0,4,0,0,3,7", "6 values are needed, not 7" + note},
        {"0,,4,0,0,3", "field 2 is empty" + note},
        {"0,0 4,0,0,3,1", "field 2 is not a number: '0 4'" + note},
        {too_long, "the line is longer than 4096 bytes"},
    };
    // clang-format on
    std::string file = "\xEF\xBB\xBFx1,y1,x2,y2,x3,y3\r\n";
    std::string expected_csv = "file,line," + circxy.header + "\n", expected_err, expected_text;
    const std::string path = write_file("thousand.csv", "");
    int line = 1, sets = 0;
    std::mt19937_64 random(1000);
    while (sets < 1000) {
        ++line;
        if (line % 97 == 0) {
            file += line % 2 == 0 ? "# a comment\r\n" : "\r\n";
            continue;
        }
        if (line % 131 == 0) {
            const Bad& b = bad[(line / 131) % (sizeof bad / sizeof bad[0])];
            file += b.line + "\r\n";
            const bool long_line = b.line == too_long;
            const std::string& problem = b.problem;
            expected_err += "circxy: " + path + ":" + std::to_string(line) + ": " + problem + "\n";
            expected_text += (expected_text.empty() ? "" : "\n") + path + ":" + std::to_string(line) + ": " +
                             problem + "\n";
            std::string fields;
            if (!long_line) {
                std::string l = b.line;
                std::vector<std::string> f;
                std::size_t i = 0;
                for (;;) {
                    const std::size_t comma = l.find(',', i);
                    f.push_back(l.substr(i, comma == std::string::npos ? comma : comma - i));
                    if (comma == std::string::npos) break;
                    i = comma + 1;
                }
                f.resize(6);
                for (const std::string& x : f) fields += x + ",";
            } else {
                fields = ",,,,,,";
            }
            expected_csv += path + "," + std::to_string(line) + "," + fields + "malformed,,,,," +
                            (problem.find(',') != std::string::npos ? "\"" + problem + "\"" : problem) + "\n";
            continue;
        }
        std::vector<std::string> v;
        for (int k = 0; k < 6; ++k) {
            v.push_back(std::to_string(static_cast<int>(random() % 2001) - 1000) + "." +
                        std::to_string(random() % 10));
        }
        const std::string set = v[0] + "," + v[1] + "," + v[2] + "," + v[3] + "," + v[4] + "," + v[5];
        file += set + "\r\n";
        std::vector<double> d;
        for (const std::string& x : v) d.push_back(std::strtod(x.c_str(), nullptr));
        const std::vector<double> r = stored(circxy, d);
        ASSERT_EQ(r.size(), 4u) << set;
        expected_csv += path + "," + std::to_string(line) + "," + set + ",ok," + fixed(r[0], 4) + "," +
                        fixed(r[1], 4) + "," + fixed(r[2], 4) + "," + fixed(r[3], 4) + ",\n";
        expected_text += (expected_text.empty() ? "" : "\n") +
                         ("radius of circle = " + fixed(r[0], 4) + "\ncircle center coordinates (x,y) = (" +
                          fixed(r[1], 4) + ", " + fixed(r[2], 4) + ")\n");
        ++sets;
    }
    write_file("thousand.csv", file);
    const auto csv = run(CIRCXY, "", Output::captured, {"--batch", "--format=csv", path.c_str()});
    EXPECT_EQ(csv.out, as_written(expected_csv));
    EXPECT_EQ(csv.err, as_written(expected_err));
    EXPECT_EQ(csv.status, 3);
    const auto text = run(CIRCXY, "", Output::captured, {"--batch", path.c_str()});
    EXPECT_EQ(text.out, as_written(expected_text));
    EXPECT_EQ(text.err, as_written(expected_err));
    EXPECT_EQ(text.status, 3);
    // tsv and json: one record a line, the same count; the same messages
    for (const char* format : {"tsv", "json"}) {
        const auto o = run(CIRCXY, "", Output::captured, {"--batch", "--format", format, path.c_str()});
        std::size_t lines = 0;
        for (char c : o.out) lines += c == '\n' ? 1 : 0;
        EXPECT_EQ(lines,
                  std::count(expected_csv.begin(), expected_csv.end(), '\n') - (*format == 'j' ? 1 : 0))
            << format;
        EXPECT_EQ(o.err, as_written(expected_err)) << format;
        EXPECT_EQ(o.status, 3) << format;
    }
}

// How the exit status keeps results, no results, bad lines and unreadable
// files apart; and the files a run reads, each line numbered in its own.
TEST(Batch, ExitStatusesAndFiles) {
    const std::string good = write_file("good.txt", "3 4 5\n");
    const std::string refused = write_file("refused.txt", "1 2 3\n");
    const std::string bad = write_file("bad.txt", "# lengths\n\n3 4\n");
    const std::string last_line = write_file("last.txt", "5 5 3");  // no line end
    const std::string missing = write_file("missing", "") + "-not-there";
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string out;
        std::string err;
        int status;
    };
    const std::string ok = "-,1,3,4,5,ok,2.500000,5.000000,\n";
    const std::string header = "file,line," + circlen.header + "\n";
    // clang-format off
    const Case cases[] = {
        {{}, "3 4 5\n", header + ok, "", 0},
        {{}, "", header, "", 0},
        {{"-"}, "3 4 5\n", header + ok, "", 0},
        // a byte order mark before a set, not a header, and CR LF ends
        {{}, "\xEF\xBB\xBF" "3 4 5\r\n", header + ok, "", 0},
        {{}, "\xEF\xBB\xBF#\r\n3 4 5\r\n", header + "-,2,3,4,5,ok,2.500000,5.000000,\n", "", 0},
        {{"-", "-"}, "3 4 5\n", header + ok, "", 0},  // read once: then at its end
        {{}, "3 4 5\n1 2 3\n", header + ok + "-,2,1,2,3,refused,,,NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n",
         "", 1},
        {{}, "1 2 3\n3 4\n", header + "-,1,1,2,3,refused,,,NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n"
                                     "-,2,3,4,,malformed,,,\"3 values are needed, not 2\"\n",
         "circlen: -:2: 3 values are needed, not 2\n", 3},
        {{good, last_line, refused}, "",
         header + good + ",1,3,4,5,ok,2.500000,5.000000,\n" + last_line + ",1,5,5,3,ok,2.620712,5.241424,\n" +
             refused + ",1,1,2,3,refused,,,NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n",
         "", 1},
        {{bad, good}, "", header + bad + ",3,3,4,,malformed,,,\"3 values are needed, not 2\"\n" + good +
                              ",1,3,4,5,ok,2.500000,5.000000,\n",
         "circlen: " + bad + ":3: 3 values are needed, not 2\n", 3},
        {{missing, good}, "", header + good + ",1,3,4,5,ok,2.500000,5.000000,\n",
         "circlen: cannot read '" + missing + "': No such file or directory\n", 1},
        {{missing, bad}, "", header + bad + ",3,3,4,,malformed,,,\"3 values are needed, not 2\"\n",
         "circlen: cannot read '" + missing + "': No such file or directory\ncirclen: " + bad +
             ":3: 3 values are needed, not 2\n", 3},
        // a NUL byte and a lone carriage return are bytes of a field like
        // any other; records show them as '?', messages as \xNN
        {{}, std::string("3 4 5\0\n3 4\r5\n", 13),
         header + "-,1,3,4,5?,malformed,,,field 3 is not a number: '5\\x00'\n" +
             "-,2,3,4?5,,malformed,,,\"3 values are needed, not 2\"\n",
         "circlen: -:1: field 3 is not a number: '5\\x00'\ncirclen: -:2: 3 values are needed, not 2\n", 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<const char*> arguments = {"--batch", "--format", "csv"};
        std::string shown;
        for (const std::string& a : c.arguments) {
            arguments.push_back(a.c_str());
            shown += " " + a;
        }
        const auto o = run(CIRCLEN, c.input, Output::captured, arguments);
        EXPECT_EQ(o.out, as_written(c.out)) << shown;
        EXPECT_EQ(o.err, as_written(c.err)) << shown;
        EXPECT_EQ(o.status, c.status) << shown;
    }
}

// Command lines with values and --batch that the programs do not take:
// one line on standard error, the hint, status 2, and nothing read.
TEST(Batch, CommandLinesRefused) {
    struct Case {
        const Program* program;  // null for both
        std::vector<const char*> arguments;
        const char* refusal;
    };
    // clang-format off
    const Case cases[] = {
        {&circxy, {"0", "0", "4", "0", "0", "3mm"}, "value 6 (y3) is not a number: '3mm'"},
        {&circxy, {"0", "0", "4", "o.5", "0", "3"}, "value 4 (y2) is not a number: 'o.5'"},
        {&circxy, {"0", "0", "4", "0", "0", "1,5"}, "value 6 (y3) is not a number: '1,5'"},
        {&circxy, {"0", "0", "4", "0", "0", "0x"}, "value 6 (y3) is not a number: '0x'"},
        {&circxy, {"0", "0", "4", "0", "0", " 3"}, "value 6 (y3) is not a number: ' 3'"},
        {&circxy, {"0", "0", "4", "0", "0"}, "6 values are needed (x1 y1 x2 y2 x3 y3), not 5"},
        {&circxy, {"0", "0", "4", "0", "0", "3", "7"}, "6 values are needed (x1 y1 x2 y2 x3 y3), not 7"},
        {&circlen, {"3", "4", "5mm"}, "value 3 (l23) is not a number: '5mm'"},
        {&circlen, {"3", "4"}, "3 values are needed (l12 l13 l23), not 2"},
        {&circlen, {"3", "4", "x", "5"}, "3 values are needed (l12 l13 l23), not 4"},
        // "--" ends the options; what follows is a value or a word
        {&circlen, {"3", "4", "5", "--", "-6"}, "3 values are needed (l12 l13 l23), not 4"},
        {nullptr, {"-e5"}, "unknown option '-e'"},
        {nullptr, {"--batch", "--drawing", "a.svg"}, "option '--drawing' does not go with '--batch'"},
        {nullptr, {"--batch", "--unit", "mm"}, "option '--unit' does not go with '--batch'"},
        {nullptr, {"--batch", "--format", "xml"}, "unknown format 'xml'; the formats are text, csv, tsv and json"},
        {nullptr, {"--batch", "--format=CSV"}, "unknown format 'CSV'; the formats are text, csv, tsv and json"},
        {nullptr, {"--batch", "--digits", "18"}, "option '--digits' takes a whole number from 0 to 17, not '18'"},
        {nullptr, {"--batch", "--digits="}, "option '--digits' takes a whole number from 0 to 17, not ''"},
        {nullptr, {"--batch", "--digits", "-1"}, "option '--digits' takes a whole number from 0 to 17, not '-1'"},
        {nullptr, {"--batch", "--digits", "2.5"}, "option '--digits' takes a whole number from 0 to 17, not '2.5'"},
        {nullptr, {"--batch", "--digits", "99999999999"},
         "option '--digits' takes a whole number from 0 to 17, not '99999999999'"},
        {nullptr, {"--batch", "--digits", "3", "--exact"}, "options '--digits' and '--exact' do not go together"},
        {nullptr, {"--format", "csv"}, "option '--format' needs values or '--batch'"},
        {nullptr, {"--digits", "2"}, "option '--digits' needs values or '--batch'"},
        {nullptr, {"--exact"}, "option '--exact' needs values or '--batch'"},
        {nullptr, {"--d", "2"}, "ambiguous option '--d': it begins '--drawing' and '--digits'"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const Program* p : {&circxy, &circlen}) {
            if (c.program != nullptr && c.program != p) continue;
            std::string shown = p->name;
            for (const char* a : c.arguments) shown += std::string(" '") + a + "'";
            const auto o = run(p->path, "3 4 5\n", Output::captured, c.arguments);
            EXPECT_EQ(o.out, "") << shown;
            EXPECT_EQ(o.err, as_written(p->name + ": " + c.refusal + "\nTry '" + p->name + " --help'.\n"))
                << shown;
            EXPECT_EQ(o.status, 2) << shown;
            EXPECT_EQ(o.input_read, 0) << shown;
        }
    }
}

// Values that begin with '-' are values, not options; options and "--"
// may stand among them; nothing is read from standard input.
TEST(Batch, ValuesThatLookLikeOptions) {
    struct Case {
        const Program* program;
        std::vector<const char*> arguments;
        std::string out;
        std::string err;
        int status;
    };
    // clang-format off
    const Case cases[] = {
        {&circxy, {"-1", "0", "1", "0", "0", "1"}, "radius of circle = 1.0000\ncircle center coordinates (x,y) = (0.0000, 0.0000)\n", "", 0},
        {&circxy, {"-0x1p3", "0", "--", "-8", "-.5", "0", "-inf"}, "",
         "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE\n", 1},
        {&circlen, {"--exact", "3", "-.0", "--format", "tsv", "4"},
         "file\tline\tl12\tl13\tl23\tstatus\tradius\tdiameter\tmessage\n"
         "\t\t3\t-.0\t4\trefused\t\t\tNO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n", "", 1},
        {&circlen, {"3", "--digits=2", "4", "+5"}, "RADIUS = 2.50\nDIAMETER = 5.00\n", "", 0},
        {&circlen, {"--format=json", "0x3", "4", "5e0"},
         "{\"file\":null,\"line\":null,\"l12\":\"0x3\",\"l13\":\"4\",\"l23\":\"5e0\",\"status\":\"ok\","
         "\"radius\":2.500000,\"diameter\":5.000000,\"message\":null}\n", "", 0},
        {&circlen, {"--format=csv", "--exact", "1", "1", "1"},
         "file,line,l12,l13,l23,status,radius,diameter,message\n,,1,1,1,ok,0.5773502691896257,1.1547005383792515,\n", "", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string shown = c.program->name;
        for (const char* a : c.arguments) shown += std::string(" '") + a + "'";
        const auto o = run(c.program->path, "3 4 5\n", Output::captured, c.arguments);
        EXPECT_EQ(o.out, as_written(c.out)) << shown;
        EXPECT_EQ(o.err, as_written(c.err)) << shown;
        EXPECT_EQ(o.status, c.status) << shown;
        EXPECT_EQ(o.input_read, 0) << shown;
    }
}

// Values on the command line with a drawing: the result as the dialogue
// prints it, and the drawing written; lengths refused leave none.
TEST(Batch, ValuesWithADrawing) {
    const std::string drawn = write_file("drawn.svg", "");
    std::filesystem::remove(drawn);
    const auto o = run(CIRCLEN, "", Output::captured, {"--drawing", drawn.c_str(), "3", "4", "5"});
    EXPECT_EQ(o.out, as_written("RADIUS = 2.500000\nDIAMETER = 5.000000\n"));
    EXPECT_EQ(o.err, as_written("circlen: drawing written to " + drawn + "\n"));
    EXPECT_EQ(o.status, 0);
    std::ifstream svg(drawn, std::ios::binary);
    std::string start(5, '\0');
    svg.read(start.data(), 5);
    EXPECT_EQ(start, "<?xml") << drawn;
    const std::string refused = write_file("refused.svg", "");
    std::filesystem::remove(refused);
    const auto r = run(CIRCLEN, "", Output::captured, {"--drawing", refused.c_str(), "1", "2", "3"});
    EXPECT_EQ(r.err, as_written("NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n"));
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(std::filesystem::exists(refused));
}

}  // namespace
