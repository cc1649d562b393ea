// The calculators of page.hpp. Each field's text is handed to the console's
// vin as the line a user types at the program's prompt, through a stream in
// memory, so that it is read exactly as the program reads it; the
// decisions, the result lines and the drawing's figure are the programs'.
#include "page.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/stream.hpp"
#include "frontend/figure.hpp"
#include "frontend/results.hpp"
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
// 1023 characters, and the rest of a longer text changes nothing.
constexpr std::size_t text_room = 2048;

// Whether text, without its separators, reads back as v.
bool reads_back(const char* text, double v) {
    char plain[numtext::number_room];
    std::size_t n = 0;
    for (const char* p = text; *p != '\0' && n + 1 < sizeof plain; ++p) {
        if (*p != ',') plain[n++] = *p;
    }
    plain[n] = '\0';
    char* end = nullptr;
    const double back = std::strtod(plain, &end);
    return *end == '\0' && (back == v || (std::isnan(back) && std::isnan(v)));
}

// A value as the prompts show it ("1,234.5") where that text is the value
// itself; else, since the prompts' decimals stop within 1e-9 of it (1e-300
// shows as 0), the fewest significant digits that give it back
// ("1e-300", "3.12345678901234"): a field says exactly what it was read as.
void shown_exactly(double v, char* text, std::size_t room) {
    numtext::shown(v, text, room);
    if (!reads_back(text, v)) numtext::shortest(v, text, room);
}

// Runs vin on text as the line typed at the prompt (the prompt itself is
// written to a stream that is thrown away).
void read(const Field& f, const char* text, Reading& r) {
    char line[text_room + 1];
    std::size_t n = std::strlen(text);
    if (n > text_room) n = text_room;
    std::memcpy(line, text, n);
    line[n] = '\n';
    char prompt[numtext::number_room + 64];
    r.value = f.fallback;
    console::Answer how = console::Answer::defaulted;
    std::FILE* in = fmemopen(line, n + 1, "r");
    std::FILE* out = fmemopen(prompt, sizeof prompt, "w");
    if (in != nullptr && out != nullptr) console::vin(f.label, &r.value, "lf", f.fallback, "", in, out, how);
    if (in != nullptr) std::fclose(in);
    if (out != nullptr) std::fclose(out);
    r.typed = how == console::Answer::typed;
    shown_exactly(r.value, r.shown, sizeof r.shown);
}

void circxy(Answer& a) {
    const double x1 = a.reading[0].value, y1 = a.reading[1].value, x2 = a.reading[2].value,
                 y2 = a.reading[3].value, x3 = a.reading[4].value, y3 = a.reading[5].value;
    double cx = 0.0, cy = 0.0, r = 0.0;
    const geometry::CircleStatus status = geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r);
    a.found = status == geometry::CircleStatus::found;
    a.drawn = true;
    const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    a.figure = frontend::points_figure(xs, ys, status, cx, cy, r, a.texts);
    if (!a.found) {
        std::snprintf(a.line[0], sizeof a.line[0], "%s", frontend::no_circle_message(status));
        a.lines = 1;
        return;
    }
    frontend::circxy_result_lines(cx, cy, r, a.line);
    a.lines = 2;
    a.exact[0] = cx, a.exact[1] = cy, a.exact[2] = r;
    a.exacts = 3;
}

void circlen(Answer& a) {
    const double l[3] = {a.reading[0].value, a.reading[1].value, a.reading[2].value};
    double r = 0.0;
    a.found = frontend::circlen_radius(l[0], l[1], l[2], r);
    a.drawn = a.found;
    if (!a.found) {
        std::snprintf(a.line[0], sizeof a.line[0], "%s", frontend::circlen_refusal);
        a.lines = 1;
        return;
    }
    frontend::circlen_result_lines(r, a.line);
    a.lines = 2;
    a.exact[0] = r, a.exact[1] = 2.0 * r;
    a.exacts = 2;
    a.figure = frontend::lengths_figure(l[0], l[1], l[2], r, a.texts);
}

}  // namespace

int fields(Calculator which) { return which == Calculator::circxy ? 6 : 3; }

const char* label(Calculator which, int i) { return field(which, i).label; }

double fallback(Calculator which, int i) { return field(which, i).fallback; }

void answer(Calculator which, const char* const* text, Answer& a) {
    a.calculator = which;
    a.fields = fields(which);
    a.found = false;
    a.drawn = false;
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
