// What a program computes from one set of values, told to the parts that
// read sets from its command line and from files and write their results.
#pragma once

namespace frontend {

// The most values in a set (circxy's six coordinates) and results of one.
inline constexpr int most_values = 6;
inline constexpr int most_results = 4;

// What a program made of one set.
struct Answer {
    bool found = false;        // results hold the result
    const char* status = "";   // "ok", or a word for why not: "collinear", "refused"
    const char* message = "";  // why not, as the dialogue says it: "NO CIRCLE ..."; "" when found
    double results[most_results] = {};
    bool shown[most_results] = {};  // whether each result is a number to write (a diameter beyond
                                    // the doubles is none)
};

// One piece of the result's lines as the dialogue prints them: text, then
// the result of that index (none after the last piece, whose result is -1).
struct TextPiece {
    const char* text;
    int result;
};

// A program's sets and results.
struct Family {
    int value_count;                  // values in a set: 6 or 3
    const char* const* value_names;   // as records name them: "x1", ...; "l12", ...
    int result_count;                 // results of a set
    const char* const* result_names;  // as records name them: "radius", ...
    const TextPiece* text;            // the result's lines, each ending in '\n'
    int digits;                       // the decimals the dialogue prints
    void (*solve)(const double* values, Answer& answer);
};

}  // namespace frontend
