#include "svg.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "numtext/numtext.hpp"

namespace drawing {

namespace {

constexpr double margin = 10;      // mm round the page
constexpr double line_step = 5;    // mm between the lines of the labels' band
constexpr double text_size = 3.5;  // mm: the smallest text a drawing standard allows
constexpr double mark = 1.0;       // mm: the radius of a point's dot, half the centre's cross
constexpr double arrow = 25;       // mm: the arrow toward a flat arc's centre
constexpr double scaled_width = 279, scaled_height = 210;  // a page A4 and Letter both hold
constexpr double shortest = 1e-3, longest = 1e6;           // mm: what is drawn at true size

// Millimetres on the page from local units: x to the right, y down.
struct Frame {
    double k;       // mm per local unit
    double x0, y0;  // where local 0, 0 lies
    double x(double lx) const { return x0 + lx * k; }
    double y(double ly) const { return y0 - ly * k; }
};

void put_mm(Out& f, double v) {
    char text[numtext::number_room];
    f.put(numtext::fixed(std::isfinite(v) ? v : 0.0, 3, text, sizeof text));
}

void attribute(Out& f, const char* name, double v) {
    f.put(' ');
    f.put(name);
    f.put("=\"");
    put_mm(f, v);
    f.put('"');
}

void line(Out& f, double x1, double y1, double x2, double y2, const char* extra = "") {
    f.put("<line");
    attribute(f, "x1", x1);
    attribute(f, "y1", y1);
    attribute(f, "x2", x2);
    attribute(f, "y2", y2);
    f.put(extra);
    f.put("/>\n");
}

void text(Out& f, double x, double y, const char* words, const char* extra = "") {
    f.put("<text");
    attribute(f, "x", x);
    attribute(f, "y", y);
    f.put(extra);
    f.put('>');
    f.xml(words);
    f.put("</text>\n");
}

// The scale bar: a round length (1, 2 or 5 times a power of ten) of at most
// 40 mm, its length in user units from the logarithms, so that no scale
// overflows.
void scale_bar(Out& f, const Plan& plan, const Frame& frame, double x, double y) {
    // User units per mm: 2 half / k.
    const double most = std::log10(40.0) + std::log10(2.0) + std::log10(plan.half) - std::log10(frame.k);
    double power = std::floor(most);
    double step = 1;
    for (double s : {5.0, 2.0, 1.0}) {
        if (std::log10(s) + power <= most) {
            step = s;
            break;
        }
    }
    const double mm = 40.0 * step * std::pow(10.0, power - most);
    char label[64];
    const int p = static_cast<int>(power);
    if (p >= 0 && p <= 6) {
        std::snprintf(label, sizeof label, "%d", static_cast<int>(step * std::pow(10.0, p)));
    } else if (p < 0 && p >= -6) {
        numtext::fixed(step * std::pow(10.0, p), -p, label, sizeof label);
    } else {
        std::snprintf(label, sizeof label, "%de%d", static_cast<int>(step), p);
    }
    f.put("<g id=\"scale\" stroke=\"black\" stroke-width=\"0.35\">\n");
    line(f, x, y, x + mm, y);
    line(f, x, y - 1.5, x, y + 1.5);
    line(f, x + mm, y - 1.5, x + mm, y + 1.5);
    f.put("</g>\n");
    f.put("<g class=\"labels\" font-family=\"sans-serif\" font-size=\"3.5\">\n");
    text(f, x + mm + 2, y + 1.2, label);
    f.put("</g>\n");
}

}  // namespace

bool fits_a_sheet(double width, double height) {
    const double sheets[2][2] = {{210, 297}, {215.9, 279.4}};
    for (const auto& s : sheets) {
        if ((width <= s[0] && height <= s[1]) || (width <= s[1] && height <= s[0])) return true;
    }
    return false;
}

void write_svg(Out& f, const Figure& fig, const Plan& plan, Unit unit, bool& fits) {
    char number[numtext::number_room];
    Labels labels;
    label_figure(fig, plan, labels);

    // The band of labels at the top: title, results, and notes.
    const char* notes[4] = {};
    int note_count = 0;
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) notes[note_count++] = labels.unshown[i];
    }
    int lines = 1 + note_count;
    for (const char* r : fig.results) lines += r != nullptr ? 1 : 0;

    const double ex = std::max(plan.hi_x - plan.lo_x, 1e-9), ey = std::max(plan.hi_y - plan.lo_y, 1e-9);
    // Room round the figure for its labels, and for the arrow toward a flat
    // arc's centre.
    const double reserve_x = 10 + (plan.flat ? 2 * (arrow + 10) * std::fabs(plan.nx) : 0);
    const double reserve_y = 10 + (plan.flat ? 2 * (arrow + 10) * std::fabs(plan.ny) : 0);
    double band = margin + line_step * (lines + 1);
    double width = scaled_width, height = scaled_height;
    bool true_size = false;
    Frame frame{};
    fits = true;
    if (unit != Unit::none) {
        // mm per local unit: the unit's mm times 2 half.
        const double k = millimetres(unit) * 2 * plan.half;
        const double w = ex * k, h = ey * k;
        if (std::isfinite(k) && w <= longest && h <= longest && std::max(w, h) >= shortest) {
            true_size = true;
            frame.k = k;
            width = w + 2 * margin + reserve_x;
            height = h + band + margin + reserve_y + line_step;
            fits = fits_a_sheet(width, height);
        } else {
            notes[note_count++] =
                "not at true size: beyond what a drawing of a micrometre to a kilometre holds";
            band += line_step;
        }
    }
    if (!fits) {
        notes[note_count++] = "at true size this drawing does not fit an A4 or Letter page";
        band += line_step;
        height += line_step;
    }
    if (!true_size) {
        const double room_x = width - 2 * margin - reserve_x, room_y = height - band - 2 * margin - reserve_y;
        frame.k = std::min(room_x / ex, room_y / ey);
    }
    const double area_x = margin + reserve_x / 2, area_y = band + reserve_y / 2;
    frame.x0 = area_x + (width - 2 * area_x - ex * frame.k) / 2 - plan.lo_x * frame.k;
    frame.y0 = area_y + (height - margin - reserve_y / 2 - area_y - ey * frame.k) / 2 + plan.hi_y * frame.k;

    // The page, in mm; with a unit of inches or feet, its size in inches.
    f.put(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\"");
    const bool inches = true_size && (unit == Unit::in || unit == Unit::ft);
    f.put(" width=\"");
    f.put(numtext::fixed(inches ? width / 25.4 : width, 4, number, sizeof number));
    f.put(inches ? "in\"" : "mm\"");
    f.put(" height=\"");
    f.put(numtext::fixed(inches ? height / 25.4 : height, 4, number, sizeof number));
    f.put(inches ? "in\"" : "mm\"");
    f.put(" viewBox=\"0 0 ");
    f.put(numtext::fixed(width, 4, number, sizeof number));
    f.put(' ');
    f.put(numtext::fixed(height, 4, number, sizeof number));
    f.put("\">\n<title>");
    f.xml(fig.title);
    f.put("</title>\n<rect id=\"page\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n");

    // The circle, alone in its layer, so that it can be looked at alone.
    f.put(
        "<g id=\"circle\" fill=\"none\" stroke=\"black\" stroke-width=\"0.35\" stroke-linecap=\"round\">\n");
    if (plan.whole) {
        f.put("<circle");
        attribute(f, "cx", frame.x(plan.lcx));
        attribute(f, "cy", frame.y(plan.lcy));
        attribute(f, "r", plan.lr * frame.k);
        f.put("/>\n");
    } else if (plan.flat) {
        f.put("<polyline points=\"");
        constexpr int steps = 128;
        for (int i = 0; i <= steps; ++i) {
            double x = 0, y = 0;
            arc_point(plan, -1.0 + 2.0 * i / steps, x, y);
            put_mm(f, frame.x(x));
            f.put(',');
            put_mm(f, frame.y(y));
            f.put(i < steps ? ' ' : '"');
        }
        f.put("/>\n");
    }
    f.put("</g>\n");

    // Construction: the triangle, the radius to point 1 and the centre, or
    // the chord, the sagitta and the way to the centre.
    f.put("<g id=\"construction\" fill=\"none\" stroke=\"#0050b0\" stroke-width=\"0.25\">\n");
    if (fig.triangle && plan.count == 3) {
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            line(f, frame.x(plan.lx[i]), frame.y(plan.ly[i]), frame.x(plan.lx[j]), frame.y(plan.ly[j]));
        }
    }
    double cx = 0, cy = 0, sx = 0, sy = 0, tip_x = 0, tip_y = 0;
    if (plan.whole) {
        cx = frame.x(plan.lcx);
        cy = frame.y(plan.lcy);
        line(f, cx - mark * 2, cy, cx + mark * 2, cy);
        line(f, cx, cy - mark * 2, cx, cy + mark * 2);
        if (plan.shown[0])
            line(f, cx, cy, frame.x(plan.lx[0]), frame.y(plan.ly[0]), " stroke-dasharray=\"2,1\"");
    } else if (plan.flat) {
        const double ax = frame.x(plan.lx[plan.a]), ay = frame.y(plan.ly[plan.a]);
        const double bx = frame.x(plan.lx[plan.b]), by = frame.y(plan.ly[plan.b]);
        line(f, ax, ay, bx, by, " stroke-dasharray=\"2,1\"");
        double top_x = 0, top_y = 0;
        arc_point(plan, 0.0, top_x, top_y);
        sx = (ax + bx) / 2;
        sy = (ay + by) / 2;
        line(f, sx, sy, frame.x(top_x), frame.y(top_y));
        // The page's y runs down: the way to the centre is (nx, -ny).
        tip_x = sx + plan.nx * arrow;
        tip_y = sy - plan.ny * arrow;
        line(f, sx, sy, tip_x, tip_y);
        const double hx = -plan.nx * 3, hy = plan.ny * 3, px = -plan.ny * 1.5, py = -plan.nx * 1.5;
        f.put("<polygon fill=\"#0050b0\" points=\"");
        put_mm(f, tip_x);
        f.put(',');
        put_mm(f, tip_y);
        f.put(' ');
        put_mm(f, tip_x + hx + px);
        f.put(',');
        put_mm(f, tip_y + hy + py);
        f.put(' ');
        put_mm(f, tip_x + hx - px);
        f.put(',');
        put_mm(f, tip_y + hy - py);
        f.put("\"/>\n");
    }
    f.put("</g>\n");

    f.put("<g id=\"points\" fill=\"#d00000\" stroke=\"none\">\n");
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) continue;
        f.put("<circle");
        attribute(f, "cx", frame.x(plan.lx[i]));
        attribute(f, "cy", frame.y(plan.ly[i]));
        attribute(f, "r", mark);
        f.put("/>\n");
    }
    f.put("</g>\n");

    f.put("<g id=\"labels\" class=\"labels\" font-family=\"sans-serif\" font-size=\"3.5\" fill=\"black\">\n");
    double y = margin + text_size;
    text(f, margin, y, fig.title, " font-weight=\"bold\"");
    for (const char* r : fig.results) {
        if (r == nullptr) continue;
        y += line_step;
        text(f, margin, y, r);
    }
    for (int i = 0; i < note_count; ++i) {
        y += line_step;
        text(f, margin, y, notes[i]);
    }
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) continue;
        char n[2] = {static_cast<char>('1' + i), '\0'};
        text(f, frame.x(plan.lx[i]) + 1.5, frame.y(plan.ly[i]) - 1.5, n);
    }
    if (fig.triangle && plan.count == 3) {
        // Each side's label beside its middle, away from the opposite
        // corner; when that corner lies on the side's line (a flat
        // triangle), away from the centre.
        for (int s = 0; s < 3; ++s) {
            const int i = side_ends[s][0], j = side_ends[s][1], k = 3 - i - j;
            const double x1 = frame.x(plan.lx[i]), y1 = frame.y(plan.ly[i]);
            const double x2 = frame.x(plan.lx[j]), y2 = frame.y(plan.ly[j]);
            const double d = std::hypot(x2 - x1, y2 - y1);
            double nx = d > 0 ? -(y2 - y1) / d : 0, ny = d > 0 ? (x2 - x1) / d : -1;
            double away = nx * (frame.x(plan.lx[k]) - x1) + ny * (frame.y(plan.ly[k]) - y1);
            if (std::fabs(away) < 0.5) {
                // The chord's label toward the centre, the others' away.
                const bool chord = plan.flat && k == plan.m;
                away = plan.flat ? (nx * plan.nx - ny * plan.ny) * (chord ? -1 : 1)
                                 : nx * (frame.x(plan.lcx) - x1) + ny * (frame.y(plan.lcy) - y1);
            }
            if (away > 0) {
                nx = -nx;
                ny = -ny;
            }
            text(f, (x1 + x2) / 2 + nx * 3, (y1 + y2) / 2 + ny * 3 + 1.2, fig.sides[s],
                 " text-anchor=\"middle\"");
        }
    }
    if (plan.whole) {
        text(f, cx + 2, cy + 4.5, "centre");
    } else if (plan.flat) {
        // Beside the arrow: the way to the centre at its tip, the chord and
        // the sagitta along it.
        text(f, tip_x + plan.nx * 5, tip_y - plan.ny * 5 + 1.2, labels.to_centre, " text-anchor=\"middle\"");
        const double bx = (sx + tip_x) / 2 + 3, by = (sy + tip_y) / 2;
        text(f, bx, by - 1, labels.chord);
        text(f, bx, by + 4, labels.sagitta);
    }
    f.put("</g>\n");
    if (!true_size) scale_bar(f, plan, frame, margin, height - margin);
    f.put("</svg>\n");
}

}  // namespace drawing
