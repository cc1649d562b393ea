// The two calculators of the web page, as the programs compute them: the
// fields' texts read by the console's own rule (vin), the circle from the
// geometry, the result as the programs print it, and the drawing that
// --drawing writes.
#pragma once

#include <cstddef>

#include "drawing/drawing.hpp"
#include "frontend/figure.hpp"
#include "numtext/numtext.hpp"

namespace page {

inline constexpr int most_fields = 6;
// Room for a result line.
inline constexpr std::size_t line_room = frontend::result_line_room;

enum class Calculator { circxy, circlen };

// One field: what its text was read as.
struct Reading {
    double value;                      // as the program stores it
    bool typed;                        // false when the text did not convert and the default was taken
    char shown[numtext::number_room];  // the value as the program's prompt shows a value ("1,234.5")
};

// One calculator's answer for the fields as typed.
struct Answer {
    Calculator calculator;
    int fields;  // 6 for circxy, 3 for circlen
    Reading reading[most_fields];
    bool found;  // circxy's points determine a circle; circlen's lengths are accepted
    bool drawn;  // whether there is a drawing: always for circxy, for accepted lengths for circlen
    int lines;   // 2 result lines, or 1 message
    char line[2][line_room];      // as printed, without line ends
    int exacts;                   // 3 or 2 when found, else 0
    double exact[3];              // circxy's centre x, y and radius; circlen's radius and diameter
    drawing::Figure figure;       // what the drawing shows, when drawn, as the program draws it
    frontend::FigureTexts texts;  // the figure's texts
};

// The number of the calculator's fields, their labels, as its prompts name
// them, and their defaults.
int fields(Calculator which);
const char* label(Calculator which, int field);
double fallback(Calculator which, int field);

// Computes the answer for the fields' texts (text[0, fields(which))), each
// as a line typed at its prompt, without its line end.
void answer(Calculator which, const char* const* text, Answer& out);

}  // namespace page
