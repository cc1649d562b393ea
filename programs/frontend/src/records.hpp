// The results of sets as they are written: the dialogue's lines for people
// (text), or a record a set for programs (csv, tsv, json), through a buffer
// of constant size.
#pragma once

#include <cstddef>

#include "frontend/command_line.hpp"
#include "frontend/family.hpp"

namespace frontend {

// Standard output, buffered here: written when the buffer fills, before the
// input is read further (flush), and after every record when per_record.
struct Output {
    static constexpr std::size_t room = 1 << 16;
    char data[room];
    std::size_t used = 0;
    bool per_record = false;  // a terminal: each record as soon as it is made
};

// Writes what the buffer holds to standard output and flushes that.
void flush(Output& out);

// How the results are written, from the command line.
struct Style {
    Records records = Records::text;
    int digits = 4;      // fixed-point decimals of every result
    bool exact = false;  // the shortest text that reads back as the double instead
};

// What may be read past the end of a field of a Record that says it is
// padded: copies of fields of up to this many bytes are of this constant
// size, which the compiler makes a few moves instead of a call.
inline constexpr std::size_t field_padding = 32;

// One set, or one line that is not one.
struct Record {
    const char* file = nullptr;            // as the command line names it ("-" for standard input); null
                                           // for values on the command line
    long line = 0;                         // its number in the file, from 1
    int field_count = 0;                   // the fields read, at most the family's value_count
    const char* fields[most_values] = {};  // each as read, not zero-terminated
    std::size_t lengths[most_values] = {};
    bool numbers = false;            // every field is a number in full, which no format needs to quote
    bool padded = false;             // each field may be read up to field_padding bytes past its end
    const Answer* answer = nullptr;  // the result; null for a line that is not a set
    const char* problem = nullptr;   // for such a line, what is wrong with it: "field 3 is empty"
};

// The first line of csv and tsv: the fields' names. Nothing for text and json.
void write_header(Output& out, const Family& family, const Style& style);

// One record: in text the result's lines as the dialogue prints them, the
// message of a set without a result, or "FILE:LINE: PROBLEM" for a line that
// is not a set, with an empty line before every record but the first; in
// csv and tsv one row; in json one object on one line.
void write_record(Output& out, const Family& family, const Style& style, const Record& record, bool first);

// Writes text[0, length) to shown (room at least 8) as a message shows a
// text that came from outside: control characters as \xNN, and as much as
// fits, cut before a character and marked with "..." when not all of it
// does. Gives shown.
const char* shown_field(const char* text, std::size_t length, char* shown, std::size_t room);

}  // namespace frontend
