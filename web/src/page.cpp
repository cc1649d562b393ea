// The calculators of page.hpp. Each field's text is handed to the console's
// vin as the line a user types at the program's prompt, through a stream in
// memory, so that it is read exactly as the program reads it; the decisions
// and the result lines are the programs' own.
#include "page.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "console/stream.hpp"
#include "geometry/geometry.hpp"

namespace page {

namespace {

struct Field {
    const char* label;
    double fallback;
};

// The programs' prompts and defaults, in the order they ask.
constexpr Field circxy_fields[] = {
    {"point 1 - x", 3.121}, {"point 1 - y", 4.121},  {"point 2 - x", 1.0},
    {"point 2 - y", 5.0},   {"point 3 - x", -1.121}, {"point 3 - y", 4.121},
};
constexpr Field circlen_fields[] = {{"length 1-2", 2.0}, {"length 1-3", 1.1}, {"length 2-3", 1.1}};

const Field& field(Calculator which, int i) {
    return which == Calculator::circxy ? circxy_fields[i] : circlen_fields[i];
}

// Room for a field's line: the console reads a number from a line's first
// 1023 characters; the rest of a longer text is kept for vin to drop.
constexpr std::size_t line_room = 4096;

// Runs vin on text as the line typed at the prompt; gives the value stored.
double ask(const Field& f, const char* text, double fallback) {
    char line[line_room + 1];
    std::size_t n = std::strlen(text);
    if (n > line_room - 1) n = line_room - 1;
    std::memcpy(line, text, n);
    line[n] = '\n';
    char prompt[shown_room + 64];
    std::FILE* in = fmemopen(line, n + 1, "r");
    std::FILE* out = fmemopen(prompt, sizeof prompt, "w");
    double value = fallback;
    if (in != nullptr && out != nullptr) console::vin(f.label, &value, "lf", fallback, "", in, out);
    if (in != nullptr) std::fclose(in);
    if (out != nullptr) std::fclose(out);
    return value;
}

// Reads a field as its prompt does, and tells whether the text converted:
// asked with the default and again with the default's negation, a text that
// converts stores the same bits both times and one that does not stores the
// two defaults, which differ in the sign bit.
void read(const Field& f, const char* text, Reading& r) {
    r.value = ask(f, text, f.fallback);
    const double other = ask(f, text, -f.fallback);
    r.typed = std::memcmp(&r.value, &other, sizeof other) == 0;
    r.shown[0] = '\0';
    std::FILE* out = fmemopen(r.shown, sizeof r.shown, "w");
    if (out == nullptr) return;
    console::vpr("", &r.value, "lf", out);
    std::fclose(out);
}

void circxy(Answer& a) {
    const double x1 = a.reading[0].value, y1 = a.reading[1].value, x2 = a.reading[2].value,
                 y2 = a.reading[3].value, x3 = a.reading[4].value, y3 = a.reading[5].value;
    double cx = 0.0, cy = 0.0, r = 0.0;
    const geometry::CircleStatus status = geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r);
    a.found = status == geometry::CircleStatus::found;
    a.x[0] = x1, a.x[1] = x2, a.x[2] = x3;
    a.y[0] = y1, a.y[1] = y2, a.y[2] = y3;
    a.cx = cx, a.cy = cy, a.r = r;
    if (!a.found) {
        const char* why = status == geometry::CircleStatus::coincide    ? "TWO OF THEM COINCIDE"
                          : status == geometry::CircleStatus::collinear ? "THEY LIE ON ONE LINE"
                          : status == geometry::CircleStatus::too_large ? "THE CIRCLE IS TOO LARGE"
                                                                        : "COORDINATES OUT OF RANGE";
        std::snprintf(a.line[0], sizeof a.line[0], "NO CIRCLE THROUGH THOSE POINTS - %s", why);
        a.lines = 1;
        return;
    }
    std::snprintf(a.line[0], sizeof a.line[0], "radius of circle = %.4f", r);
    std::snprintf(a.line[1], sizeof a.line[1], "circle center coordinates (x,y) = (%.4f, %.4f)", cx, cy);
    a.lines = 2;
    a.exact[0] = cx, a.exact[1] = cy, a.exact[2] = r;
    a.exacts = 3;
}

void circlen(Answer& a) {
    const double l12 = a.reading[0].value, l13 = a.reading[1].value, l23 = a.reading[2].value;
    double r = 0.0;
    // As circlen decides: a triangle, whose diameter prints as a number.
    a.found = geometry::circr(l12, l13, l23, r) == 1 && std::isfinite(2.0 * r);
    if (!a.found) {
        std::snprintf(a.line[0], sizeof a.line[0],
                      "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS");
        a.lines = 1;
        return;
    }
    std::snprintf(a.line[0], sizeof a.line[0], "RADIUS = %f", r);
    std::snprintf(a.line[1], sizeof a.line[1], "DIAMETER = %f", 2.0 * r);
    a.lines = 2;
    a.exact[0] = r, a.exact[1] = 2.0 * r;
    a.exacts = 2;
    a.r = r;
}

}  // namespace

int fields(Calculator which) { return which == Calculator::circxy ? 6 : 3; }

const char* label(Calculator which, int i) { return field(which, i).label; }

double fallback(Calculator which, int i) { return field(which, i).fallback; }

void answer(Calculator which, const char* const* text, Answer& a) {
    a.fields = fields(which);
    a.found = false;
    a.lines = 0;
    a.exacts = 0;
    for (int i = 0; i < a.fields; ++i) read(field(which, i), text[i], a.reading[i]);
    if (which == Calculator::circxy) {
        circxy(a);
    } else {
        circlen(a);
    }
}

}  // namespace page
