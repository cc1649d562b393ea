// The two calculators of the web page, as the programs compute them: the
// fields' texts read by the console's own rule (vin), the circle from the
// geometry, and the result as the programs print it.
#pragma once

#include <cstddef>

namespace page {

inline constexpr int most_fields = 6;
// Room for a value as the prompts show it: the largest double has 309
// digits and 102 separators.
inline constexpr std::size_t shown_room = 440;
// Room for a result line: the centre line with two such numbers printed to
// four decimals.
inline constexpr std::size_t line_room = 2 * 320 + 48;

enum class Calculator { circxy, circlen };

// One field: what its text was read as.
struct Reading {
    double value;            // as the program stores it
    bool typed;              // false when the text did not convert and the default was taken
    char shown[shown_room];  // the value as the program's prompt shows a value ("1,234.5")
};

// One calculator's answer for the fields as typed.
struct Answer {
    int fields;  // 6 for circxy, 3 for circlen
    Reading reading[most_fields];
    bool found;               // a circle: circxy's points determine one, circlen's lengths are accepted
    int lines;                // 2 result lines, or 1 message
    char line[2][line_room];  // as printed, without line ends
    double exact[3];          // when found: circxy's centre x, y and radius; circlen's radius and diameter
    int exacts;               // 3 or 2; 0 when not found
    // What a drawing shows, when found: the three points and the circle.
    double x[3], y[3], cx, cy, r;
};

// The labels of the calculator's fields, as its prompts name them, and
// their defaults.
int fields(Calculator which);
const char* label(Calculator which, int field);
double fallback(Calculator which, int field);

// Computes the answer for the fields' texts (text[0, fields(which))), each
// as a line typed at its prompt, without its line end.
void answer(Calculator which, const char* const* text, Answer& out);

}  // namespace page
