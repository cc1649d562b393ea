#include "scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elementary.hpp"
#include "font.hpp"
#include "places.hpp"

namespace drawing {

namespace {

// Sizes on paper, in mm (the texts' in places.hpp).
constexpr double margin = 8;
constexpr double line_gap = 1.5;  // between the lines of the result block
// A point's dot has a radius of an eighth of the circle's at most (for a
// flat arc: a fortieth of its chord; without a circle: a sixteenth of the
// points' spread), and 0.75 mm at most, so that the three dots never cover
// more than a small part of the circle, whatever its size. The centre's
// cross: a quarter of the radius, at most 2 mm each way.
constexpr double dot_most = 0.75;
constexpr double cross_most = 2;
constexpr double arrow_length = 25;  // toward a flat arc's centre
// Without a unit the figure fills this much of the page.
constexpr double fit_width = 200, fit_height = 120;
// With a unit: true size when the figure's larger extent is at least this
// (smaller figures are enlarged: 2:1, 5:1, 10:1, ...), and the page holds
// on an A0 sheet (841 x 1189 mm) either way up (larger ones are reduced:
// 1:2, 1:5, 1:10, ...).
constexpr double readable = 10;
constexpr double sheet_short = 841, sheet_long = 1189;
constexpr double bar_most = 40;  // the scale bar's longest length

using detail::pi;
constexpr double degrees_per_radian = 180 / pi;

// A standard scale by its index: 0 is 1:1, 1, 2, 3, ... are 2:1, 5:1,
// 10:1, ..., -1, -2, -3, ... are 1:2, 1:5, 1:10, .... The factor, as a
// power of ten times 1, 2 or 5, is built by multiplications, each
// correctly rounded on every machine.
double scale_number(int index) {
    const int n = index < 0 ? -index : index;
    double v = n % 3 == 0 ? 1 : n % 3 == 1 ? 2 : 5;
    for (int e = 0; e < n / 3; ++e) v *= 10;
    return v;
}

void scale_text(int index, char* text, std::size_t room) {
    const int n = index < 0 ? -index : index;
    char number[numtext::number_room];
    if (n / 3 < 16) {
        numtext::fixed(scale_number(index), 0, number, sizeof number);
    } else {
        std::snprintf(number, sizeof number, "%de%d", n % 3 == 0 ? 1 : n % 3 == 1 ? 2 : 5, n / 3);
    }
    std::snprintf(text, room, index < 0 ? "1:%s" : "%s:1", number);
}

const char* unit_name(Unit unit) {
    switch (unit) {
        case Unit::mm: return " mm";
        case Unit::cm: return " cm";
        case Unit::m: return " m";
        case Unit::in: return " in";
        case Unit::ft: return " ft";
        default: return "";
    }
}

// Where the figure's parts are on the page, for the labels that name them.
struct Anchors {
    double x[3], y[3];            // the points
    double dot, cross;            // the dots' radius, the centre's cross's half
    double cx, cy;                // the centre (a whole circle)
    double sx, sy, tip_x, tip_y;  // the chord's middle and the arrow's tip (a flat arc)
};

// The figure's geometry, first of all: the labels find their places round
// it. Gives where its parts are.
Anchors draw_figure(const Figure& fig, const Plan& plan, double k, Layout& l, Scene& s) {
    auto px = [&](double lx) { return lx * k; };
    auto py = [&](double ly) { return -ly * k; };
    Anchors a{};
    double* x = a.x;
    double* y = a.y;
    for (int i = 0; i < 3; ++i) {
        x[i] = px(plan.lx[i]);
        y[i] = py(plan.ly[i]);
    }

    // The dots' size, from the circle's on the page.
    double& dot = a.dot;
    double& cross = a.cross;
    dot = dot_most;
    cross = cross_most;
    if (plan.whole) {
        dot = std::min(dot_most, plan.lr * k / 8);
        cross = std::min(cross_most, plan.lr * k / 4);
    } else if (plan.flat) {
        dot = std::min(dot_most, plan.chord * k / 40);
    } else if (plan.count > 1) {
        const double spread = std::max(plan.hi_x - plan.lo_x, plan.hi_y - plan.lo_y) * k;
        if (spread > 0) dot = std::min(dot_most, spread / 16);
    }

    // The geometry first: the labels find their places round it.
    double &cx = a.cx, &cy = a.cy, &tip_x = a.tip_x, &tip_y = a.tip_y, &sx = a.sx, &sy = a.sy;
    if (plan.whole) {
        cx = px(plan.lcx);
        cy = py(plan.lcy);
        Item& c = l.add(Shape::circle, Layer::circle, cx, cy, 0, 0, plan.lr * k);
        c.exact = true;
        c.ux = fig.cx;
        c.uy = fig.cy;
        c.ur = fig.r;
        l.add(Shape::line, Layer::construction, cx - cross, cy, cx + cross, cy);
        l.add(Shape::line, Layer::construction, cx, cy - cross, cx, cy + cross);
        if (plan.shown[0]) {
            Item& r = l.add(Shape::dashed_line, Layer::construction, cx, cy, x[0], y[0]);
            r.exact = true;
            r.ux = fig.cx;
            r.uy = fig.cy;
            r.ux2 = fig.x[0];
            r.uy2 = fig.y[0];
        }
    } else if (plan.flat) {
        for (int i = 0; i <= arc_steps; ++i) {
            double ax = 0, ay = 0;
            arc_point(plan, -1.0 + 2.0 * i / arc_steps, ax, ay);
            s.arc_x[i] = px(ax);
            s.arc_y[i] = py(ay);
        }
        s.has_arc = true;
        Item& arc = l.add(Shape::arc, Layer::circle, 0, 0);
        arc.exact = true;
        arc.ux = fig.cx;
        arc.uy = fig.cy;
        arc.ur = fig.r;
        // Counter-clockwise from start to end, the short way: from a to b or
        // from b to arc. Halves, so that no difference overflows.
        double start = detail::atan2(fig.y[plan.a] * 0.5 - fig.cy * 0.5, fig.x[plan.a] * 0.5 - fig.cx * 0.5);
        double end = detail::atan2(fig.y[plan.b] * 0.5 - fig.cy * 0.5, fig.x[plan.b] * 0.5 - fig.cx * 0.5);
        double sweep = end - start;
        if (sweep < 0) sweep += 2 * pi;
        if (sweep > pi) std::swap(start, end);
        arc.start_angle = start * degrees_per_radian;
        arc.end_angle = end * degrees_per_radian;
        // An arc so nearly straight that its ends' angles, in degrees to a
        // double's digits, are one (a sagitta of 1e-300 on a chord of 2) is
        // given by its ends and its bulge instead, the tangent of a quarter
        // of its sweep: 2 sagitta / chord, positive when the arc turns
        // counter-clockwise from a to b (the centre on the left).
        double turned = arc.end_angle - arc.start_angle;
        if (turned < 0) turned += 360;
        if (!(turned > 1e-9)) {
            arc.bulge = true;
            const double ux = plan.lx[plan.b] - plan.lx[plan.a], uy = plan.ly[plan.b] - plan.ly[plan.a];
            const double left = ux * plan.ny - uy * plan.nx;
            arc.bulge_value = (left > 0 ? 2 : -2) * plan.sagitta / plan.chord;
            arc.ux = fig.x[plan.a];
            arc.uy = fig.y[plan.a];
            arc.ux2 = fig.x[plan.b];
            arc.uy2 = fig.y[plan.b];
        }
        Item& chord =
            l.add(Shape::dashed_line, Layer::construction, x[plan.a], y[plan.a], x[plan.b], y[plan.b]);
        chord.exact = true;
        chord.ux = fig.x[plan.a];
        chord.uy = fig.y[plan.a];
        chord.ux2 = fig.x[plan.b];
        chord.uy2 = fig.y[plan.b];
        double top_x = 0, top_y = 0;
        arc_point(plan, 0.0, top_x, top_y);
        sx = (x[plan.a] + x[plan.b]) / 2;
        sy = (y[plan.a] + y[plan.b]) / 2;
        Item& sag = l.add(Shape::line, Layer::construction, sx, sy, px(top_x), py(top_y));
        sag.exact = true;
        sag.ux = fig.x[plan.a] * 0.5 + fig.x[plan.b] * 0.5;
        sag.uy = fig.y[plan.a] * 0.5 + fig.y[plan.b] * 0.5;
        sag.ux2 = (plan.ox * 0.5 + top_x * s.half) * 2;
        sag.uy2 = (plan.oy * 0.5 + top_y * s.half) * 2;
        // The page's y runs down: the way to the centre is (nx, -ny).
        tip_x = sx + plan.nx * arrow_length;
        tip_y = sy - plan.ny * arrow_length;
        l.add(Shape::line, Layer::construction, sx, sy, tip_x - plan.nx * 2, tip_y + plan.ny * 2);
        l.add(Shape::arrow_head, Layer::construction, tip_x, tip_y, plan.nx, -plan.ny, 3);
    }
    if (fig.triangle && plan.count == 3) {
        for (const auto& e : side_ends) {
            Item& side = l.add(Shape::line, Layer::triangle, x[e[0]], y[e[0]], x[e[1]], y[e[1]]);
            side.exact = true;
            side.ux = fig.x[e[0]];
            side.uy = fig.y[e[0]];
            side.ux2 = fig.x[e[1]];
            side.uy2 = fig.y[e[1]];
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) continue;
        Item& d = l.add(Shape::dot, Layer::points, x[i], y[i], 0, 0, dot);
        d.exact = true;
        d.ux = fig.x[i];
        d.uy = fig.y[i];
    }
    return a;
}

// The labels, each where it meets nothing; one that finds no place is
// given back in homeless, for the block below the figure. Gives how many.
int place_labels(const Figure& fig, const Plan& plan, const Anchors& a, Layout& l, Scene& s,
                 const char* (&homeless)[labels_most]) {
    const double* x = a.x;
    const double* y = a.y;
    const double dot = a.dot, cross = a.cross, cx = a.cx, cy = a.cy;
    const double tip_x = a.tip_x, tip_y = a.tip_y, sx = a.sx, sy = a.sy;
    int homeless_count = 0;
    static constexpr const char* numbers[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        if (plan.shown[i] && !l.place(numbers[i], x[i], y[i], round_about, 8, dot))
            homeless[homeless_count++] = numbers[i];
    }
    if (plan.whole && !l.place("centre", cx, cy, round_about, 8, cross))
        homeless[homeless_count++] = "centre";
    if (fig.triangle && plan.count == 3) {
        for (int side = 0; side < 3; ++side) {
            const int i = side_ends[side][0], j = side_ends[side][1], o = 3 - i - j;
            const double mx = (x[i] + x[j]) / 2, my = (y[i] + y[j]) / 2;
            const double d = std::sqrt((x[j] - x[i]) * (x[j] - x[i]) + (y[j] - y[i]) * (y[j] - y[i]));
            double nx = d > 0 ? -(y[j] - y[i]) / d : 0, ny = d > 0 ? (x[j] - x[i]) / d : -1;
            // Away from the opposite corner first.
            if (nx * (x[o] - mx) + ny * (y[o] - my) > 0) {
                nx = -nx;
                ny = -ny;
            }
            const double ways[6][2] = {{nx, ny}, {-nx, -ny}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}};
            // Across the side, on either hand, before any other way.
            if (!l.place(fig.sides[side], mx, my, ways, 6, 0, x[i], y[i], true, 2))
                homeless[homeless_count++] = fig.sides[side];
        }
    }
    if (plan.flat) {
        const double ways[4][2] = {{plan.nx, -plan.ny}, {-plan.ny, -plan.nx}, {plan.ny, plan.nx}, {0, -1}};
        if (!l.place(s.labels.to_centre, tip_x, tip_y, ways, 4, 0))
            homeless[homeless_count++] = s.labels.to_centre;
        const double mx = (sx + tip_x) / 2, my = (sy + tip_y) / 2;
        const double side[4][2] = {{-plan.ny, -plan.nx}, {plan.ny, plan.nx}, {0, -1}, {0, 1}};
        if (!l.place(s.labels.chord, mx, my, side, 4, 0, sx, sy, true, 2))
            homeless[homeless_count++] = s.labels.chord;
        if (!l.place(s.labels.sagitta, mx, my, side, 4, 0, sx, sy, true, 2))
            homeless[homeless_count++] = s.labels.sagitta;
    }
    return homeless_count;
}

// The figure's box on the page, its labels included.
Box figure_box(const Plan& plan, double k, const Scene& s) {
    auto px = [&](double lx) { return lx * k; };
    auto py = [&](double ly) { return -ly * k; };
    Box fig_box{0, 0, 0, 0};
    bool any = false;
    auto take = [&](double bx0, double by0, double bx1, double by1) {
        if (!any) fig_box = {bx0, by0, bx1, by1};
        fig_box = {std::min(fig_box.x0, bx0), std::min(fig_box.y0, by0), std::max(fig_box.x1, bx1),
                   std::max(fig_box.y1, by1)};
        any = true;
    };
    take(px(plan.lo_x), py(plan.hi_y), px(plan.hi_x), py(plan.lo_y));
    for (int n = 0; n < s.count; ++n) {
        const Item& i = s.items[n];
        switch (i.shape) {
            case Shape::circle:
            case Shape::dot: take(i.x - i.r, i.y - i.r, i.x + i.r, i.y + i.r); break;
            case Shape::line:
            case Shape::dashed_line:
                take(std::min(i.x, i.x2), std::min(i.y, i.y2), std::max(i.x, i.x2), std::max(i.y, i.y2));
                break;
            case Shape::arrow_head: take(i.x - i.r, i.y - i.r, i.x + i.r, i.y + i.r); break;
            case Shape::arc:
                for (int k2 = 0; k2 <= arc_steps; ++k2)
                    take(s.arc_x[k2], s.arc_y[k2], s.arc_x[k2], s.arc_y[k2]);
                break;
            case Shape::text: {
                const Box b = text_box(i);
                take(b.x0, b.y0, b.x1, b.y1);
                break;
            }
        }
    }
    return fig_box;
}

// The scale bar at left, top: the longest round length (1, 2 or 5 times a
// power of ten of the unit) that is at most bar_most mm on the page, found
// by exact comparisons of products, each correctly rounded.
void scale_bar(Layout& l, Scene& s, Unit unit, double k, double left, double top) {
    const double most = bar_most / k * s.half * 2;  // user units
    double step = 1;
    int power = 0;
    if (std::isfinite(most) && most > 0) {
        while (step > most) {
            step /= 10;
            --power;
        }
        while (step * 10 <= most) {
            step *= 10;
            ++power;
        }
    }
    double length = step;
    int digit = 1;
    if (step * 5 <= most) {
        length = step * 5;
        digit = 5;
    } else if (step * 2 <= most) {
        length = step * 2;
        digit = 2;
    }
    const double mm = length * 0.5 / s.half * k;
    char number[numtext::number_room];
    if (power >= 0 && power < 16) {
        numtext::fixed(length, 0, number, sizeof number);
    } else if (power < 0 && power >= -9) {
        numtext::fixed(length, -power, number, sizeof number);
    } else {
        std::snprintf(number, sizeof number, "%de%d", digit, power);
    }
    std::snprintf(s.bar_label, sizeof s.bar_label, "%s%s", number, unit_name(unit));
    const double bar_y = top + 2;
    l.add(Shape::line, Layer::scale, left, bar_y, left + mm, bar_y);
    l.add(Shape::line, Layer::scale, left, bar_y - 1.2, left, bar_y + 1.2);
    l.add(Shape::line, Layer::scale, left + mm, bar_y - 1.2, left + mm, bar_y + 1.2);
    Item& t = l.add(Shape::text, Layer::labels, left + mm + 2, bar_y + cap_height * label_size / 2, 0, 0,
                    label_size);
    t.text = s.bar_label;
}

// The block below the figure: the title, the results, the notes, the
// labels without a place, the scale and its bar.
void draw_block(const Figure& fig, const Plan& plan, Unit unit, double k, bool bar, const Box& fig_box,
                const char* const* homeless, int homeless_count, Layout& l, Scene& s) {
    double top = fig_box.y1 + 6;
    const double left = fig_box.x0;
    auto line = [&](const char* text, double size, bool bold) {
        Item& t = l.add(Shape::text, Layer::labels, left, top + ascent * size, 0, 0, size);
        t.text = text;
        t.bold = bold;
        top += (ascent + descent) * size + line_gap;
    };
    line(fig.title, title_size, true);
    for (const char* r : fig.results) {
        if (r != nullptr) line(r, label_size, false);
    }
    int note = 0;
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) line(s.labels.unshown[i], label_size, false);
    }
    for (int i = 0; i < homeless_count; ++i) {
        std::snprintf(s.notes[note], sizeof s.notes[note], "%s%s", homeless[i],
                      homeless[i][1] == '\0' ? ": the point's number" : "");
        line(s.notes[note++], label_size, false);
    }
    if (s.scale[0] != '\0') {
        std::snprintf(s.notes[note], sizeof s.notes[note], "scale %s", s.scale);
        line(s.notes[note++], label_size, false);
    }
    if (bar) scale_bar(l, s, unit, k, left, top);
}

// The page: everything, with a margin round it; the items moved onto it.
void fit_page(Scene& s, const Box& fig_box) {
    Box all = fig_box;
    for (int n = 0; n < s.count; ++n) {
        const Item& i = s.items[n];
        if (i.shape == Shape::text) {
            const Box b = text_box(i);
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1),
                   std::max(all.y1, b.y1)};
        } else if (i.layer == Layer::scale) {
            all = {std::min(all.x0, i.x), std::min(all.y0, i.y), std::max(all.x1, i.x2),
                   std::max(all.y1, i.y2)};
        }
    }
    const double dx = margin - all.x0, dy = margin - all.y0;
    for (int n = 0; n < s.count; ++n) {
        Item& i = s.items[n];
        i.x += dx;
        i.y += dy;
        if (i.shape == Shape::line || i.shape == Shape::dashed_line) {
            i.x2 += dx;
            i.y2 += dy;
        }
    }
    for (int n = 0; s.has_arc && n <= arc_steps; ++n) {
        s.arc_x[n] += dx;
        s.arc_y[n] += dy;
    }
    s.x0 = dx;
    s.y0 = dy;
    s.width = all.x1 - all.x0 + 2 * margin;
    s.height = all.y1 - all.y0 + 2 * margin;
}

// Everything for one scale: k mm on the page per local unit.
void draw_at(const Figure& fig, const Plan& plan, Unit unit, double k, bool bar, Scene& s) {
    Layout l(s);
    s.count = 0;
    s.k = k;
    s.x0 = 0;
    s.y0 = 0;
    s.has_arc = false;
    const Anchors anchors = draw_figure(fig, plan, k, l, s);
    const char* homeless[labels_most] = {};
    const int homeless_count = place_labels(fig, plan, anchors, l, s, homeless);
    const Box fig_box = figure_box(plan, k, s);
    draw_block(fig, plan, unit, k, bar, fig_box, homeless, homeless_count, l, s);
    fit_page(s, fig_box);
}

// Where each text stands in the user's units, for CAD: where it stands on
// the page; but a text whose place lies beyond the doubles (a figure that
// spans nearly all of them) is kept as a note instead, in a column from the
// middle of the figure's box down, so that no text is ever left out.
void place_for_cad(Scene& s) {
    int notes = 0;
    for (int n = 0; n < s.count; ++n) {
        Item& i = s.items[n];
        if (i.shape != Shape::text) continue;
        i.exact = true;
        i.ux = (s.ox * 0.5 + (i.x - s.x0) / s.k * s.half) * 2;
        i.uy = (s.oy * 0.5 + (s.y0 - i.y) / s.k * s.half) * 2;
        if (std::isfinite(i.ux) && std::isfinite(i.uy)) continue;
        const double step = (ascent + descent) * i.r / s.k * s.half * 2 * 1.2;
        i.ux = s.ox;
        i.uy = s.oy - step * notes++;
    }
}

bool fits_a0(const Scene& s) {
    return (s.width <= sheet_short && s.height <= sheet_long) ||
           (s.width <= sheet_long && s.height <= sheet_short);
}

}  // namespace

void lay_out(const Figure& fig, Unit unit, Scene& s) {
    const Plan plan = plan_figure(fig);
    s.unit = unit;
    s.title = fig.title;
    s.inches = false;
    s.scale[0] = '\0';
    s.ox = plan.ox;
    s.oy = plan.oy;
    s.half = plan.half;
    label_figure(fig, plan, s.labels);
    const double ex = std::max(plan.hi_x - plan.lo_x, 1e-9), ey = std::max(plan.hi_y - plan.lo_y, 1e-9);
    const double true_k = millimetres(unit) * 2 * s.half;  // mm per local unit at true size
    const double extent = std::max(ex, ey) * true_k;
    if (unit == Unit::none || !std::isfinite(extent) || !(extent > 0)) {
        draw_at(fig, plan, unit, std::min(fit_width / ex, fit_height / ey), true, s);
        place_for_cad(s);
        return;
    }
    // The first scale to try: enlarged until the figure is readable, or
    // reduced until it could fit the sheet; then reduced further until the
    // page with its texts fits.
    int index = 0;
    while (index < 2000 && extent * scale_number(index) < readable) ++index;
    while (index > -2000 && extent / scale_number(index) > sheet_long) --index;
    const int first = index;
    for (;;) {
        const double k = index >= 0 ? true_k * scale_number(index) : true_k / scale_number(index);
        if (index == 0) {
            s.scale[0] = '\0';
        } else {
            scale_text(index, s.scale, sizeof s.scale);
        }
        draw_at(fig, plan, unit, k, index != 0, s);
        // Texts too long for the sheet at any scale: a few steps down the
        // figure is small beside them, and the page grows instead.
        if (fits_a0(s) || index <= first - 6 || index <= -2000) break;
        --index;
    }
    s.inches = index == 0 && (unit == Unit::in || unit == Unit::ft);
    place_for_cad(s);
}

}  // namespace drawing
