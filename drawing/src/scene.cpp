#include "scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "elementary.hpp"
#include "font.hpp"

namespace drawing {

namespace {

// Sizes on paper, in mm. Texts are measured by the height of a capital:
// labels 2.5 mm, the title 3.5 mm, the sizes ISO 3098 names for drawings.
constexpr double margin = 8;
// The font's em, to the SVG's three decimals: capitals of 2.5005 and
// 3.5065 mm (1493/2048 of the em).
constexpr double label_size = 3.43;
constexpr double title_size = 4.81;
static_assert(label_size * cap_height >= 2.5 && title_size * cap_height >= 3.5);
constexpr double line_gap = 1.5;   // between the lines of the result block
constexpr double clearance = 0.6;  // round every label, from anything else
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

constexpr double pi = 3.14159265358979323846;
constexpr double degrees_per_radian = 180 / pi;

struct Box {
    double x0, y0, x1, y1;
};

Box text_box(const Item& t) {
    const double w = advance(t.text, t.bold) * t.r;
    const double left = t.align == Align::middle ? t.x - w / 2 : t.align == Align::end ? t.x - w : t.x;
    return {left, t.y - ascent * t.r, left + w, t.y + descent * t.r};
}

Box grown(Box b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

bool boxes_meet(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Whether the segment from a to b meets the box (Liang and Barsky's clip).
bool segment_meets(double ax, double ay, double bx, double by, const Box& b) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - b.x0, b.x1 - ax, ay - b.y0, b.y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// The nearest and farthest distances from x, y to the box.
void distances(double x, double y, const Box& b, double& nearest, double& farthest) {
    const double nx = std::max({b.x0 - x, 0.0, x - b.x1}), ny = std::max({b.y0 - y, 0.0, y - b.y1});
    const double fx = std::max(std::fabs(x - b.x0), std::fabs(x - b.x1));
    const double fy = std::max(std::fabs(y - b.y0), std::fabs(y - b.y1));
    nearest = std::sqrt(nx * nx + ny * ny);
    farthest = std::sqrt(fx * fx + fy * fy);
}

class Layout {
public:
    explicit Layout(Scene& s) : s_(s) {}

    Item& add(Shape shape, Layer layer, double x, double y, double x2 = 0, double y2 = 0, double r = 0) {
        Item& i = s_.items[s_.count < items_max ? s_.count++ : items_max - 1];
        i = Item{};
        i.shape = shape;
        i.layer = layer;
        i.x = x;
        i.y = y;
        i.x2 = x2;
        i.y2 = y2;
        i.r = r;
        return i;
    }

    // Whether box meets any item drawn so far.
    bool taken(const Box& box) const {
        for (int n = 0; n < s_.count; ++n) {
            const Item& i = s_.items[n];
            double near = 0, far = 0;
            switch (i.shape) {
                case Shape::circle:
                    distances(i.x, i.y, box, near, far);
                    if (near <= i.r && far >= i.r) return true;
                    break;
                case Shape::dot:
                    distances(i.x, i.y, box, near, far);
                    if (near <= i.r) return true;
                    break;
                case Shape::line:
                case Shape::dashed_line:
                    if (segment_meets(i.x, i.y, i.x2, i.y2, box)) return true;
                    break;
                case Shape::arrow_head:
                    if (segment_meets(i.x, i.y, i.x - i.x2 * i.r, i.y - i.y2 * i.r, grown(box, i.r / 3)))
                        return true;
                    break;
                case Shape::arc:
                    for (int k = 0; k < arc_steps; ++k) {
                        if (segment_meets(s_.arc_x[k], s_.arc_y[k], s_.arc_x[k + 1], s_.arc_y[k + 1], box))
                            return true;
                    }
                    break;
                case Shape::text:
                    if (boxes_meet(text_box(i), box)) return true;
                    break;
            }
        }
        return false;
    }

    // Places a label near x, y: for each distance of the rings, each
    // anchor along the way (ax, ay to x, y: t of 0 is x, y) and each
    // direction, the first place where its box, with clearance round it,
    // meets nothing. Gives false when there is none.
    bool place(const char* text, double x, double y, const double (*ways)[2], int way_count, double first,
               double ax = 0, double ay = 0, bool along = false) {
        const double w = advance(text, false) * label_size, h = (ascent + descent) * label_size;
        const double rings[] = {0, 2, 5, 10, 20, 40};
        const double ts[] = {0, 0.3, -0.3};
        for (double ring : rings) {
            for (double t : ts) {
                if (t != 0 && !along) continue;
                const double px = x + t * (ax - x), py = y + t * (ay - y);
                for (int k = 0; k < way_count; ++k) {
                    const double ux = ways[k][0], uy = ways[k][1], d = first + clearance + ring;
                    const double cx = px + ux * (d + w / 2), cy = py + uy * (d + h / 2);
                    const Box box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
                    if (taken(grown(box, clearance))) continue;
                    Item& i = add(Shape::text, Layer::labels, cx, cy + (ascent - descent) / 2 * label_size, 0,
                                  0, label_size);
                    i.text = text;
                    i.align = Align::middle;
                    return true;
                }
            }
        }
        return false;
    }

private:
    Scene& s_;
};

// The eight ways round a point, up and to the right first (y down).
constexpr double r2 = 0.70710678118654752;
constexpr double round_about[8][2] = {{r2, -r2},  {1, 0},  {0, -1}, {r2, r2},
                                      {-r2, -r2}, {-1, 0}, {0, 1},  {-r2, r2}};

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

// Everything for one scale: k mm on the page per local unit.
void draw_at(const Figure& fig, const Plan& plan, Unit unit, double k, bool bar, Scene& s) {
    Layout l(s);
    s.count = 0;
    s.k = k;
    s.x0 = 0;
    s.y0 = 0;
    s.has_arc = false;
    auto px = [&](double lx) { return lx * k; };
    auto py = [&](double ly) { return -ly * k; };
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = px(plan.lx[i]);
        y[i] = py(plan.ly[i]);
    }

    // The dots' size, from the circle's on the page.
    double dot = dot_most, cross = cross_most;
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
    double cx = 0, cy = 0, tip_x = 0, tip_y = 0, sx = 0, sy = 0;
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
        Item& a = l.add(Shape::arc, Layer::circle, 0, 0);
        a.exact = true;
        a.ux = fig.cx;
        a.uy = fig.cy;
        a.ur = fig.r;
        // Counter-clockwise from start to end, the short way: from a to b or
        // from b to a. Halves, so that no difference overflows.
        double start = detail::atan2(fig.y[plan.a] * 0.5 - fig.cy * 0.5, fig.x[plan.a] * 0.5 - fig.cx * 0.5);
        double end = detail::atan2(fig.y[plan.b] * 0.5 - fig.cy * 0.5, fig.x[plan.b] * 0.5 - fig.cx * 0.5);
        double sweep = end - start;
        if (sweep < 0) sweep += 2 * pi;
        if (sweep > pi) std::swap(start, end);
        a.start_angle = start * degrees_per_radian;
        a.end_angle = end * degrees_per_radian;
        // An arc so nearly straight that its ends' angles, in degrees to a
        // double's digits, are one (a sagitta of 1e-300 on a chord of 2) is
        // given by its ends and its bulge instead, the tangent of a quarter
        // of its sweep: 2 sagitta / chord, positive when the arc turns
        // counter-clockwise from a to b (the centre on the left).
        double turned = a.end_angle - a.start_angle;
        if (turned < 0) turned += 360;
        if (!(turned > 1e-9)) {
            a.bulge = true;
            const double ux = plan.lx[plan.b] - plan.lx[plan.a], uy = plan.ly[plan.b] - plan.ly[plan.a];
            const double left = ux * plan.ny - uy * plan.nx;
            a.bulge_value = (left > 0 ? 2 : -2) * plan.sagitta / plan.chord;
            a.ux = fig.x[plan.a];
            a.uy = fig.y[plan.a];
            a.ux2 = fig.x[plan.b];
            a.uy2 = fig.y[plan.b];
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

    // The labels, each where it meets nothing; one that finds no place
    // goes to the block below the figure.
    const char* homeless[8] = {};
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
            if (!l.place(fig.sides[side], mx, my, ways, 6, 0, x[i], y[i], true))
                homeless[homeless_count++] = fig.sides[side];
        }
    }
    if (plan.flat) {
        const double ways[4][2] = {{plan.nx, -plan.ny}, {-plan.ny, -plan.nx}, {plan.ny, plan.nx}, {0, -1}};
        if (!l.place(s.labels.to_centre, tip_x, tip_y, ways, 4, 0))
            homeless[homeless_count++] = s.labels.to_centre;
        const double mx = (sx + tip_x) / 2, my = (sy + tip_y) / 2;
        const double side[4][2] = {{-plan.ny, -plan.nx}, {plan.ny, plan.nx}, {0, -1}, {0, 1}};
        if (!l.place(s.labels.chord, mx, my, side, 4, 0, sx, sy, true))
            homeless[homeless_count++] = s.labels.chord;
        if (!l.place(s.labels.sagitta, mx, my, side, 4, 0, sx, sy, true))
            homeless[homeless_count++] = s.labels.sagitta;
    }

    // The figure's box, with its labels.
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

    // The block below the figure: the title, the results, the notes, the
    // labels without a place, the scale and its bar.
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
    for (int i = 0; i < homeless_count && note < 4; ++i) {
        std::snprintf(s.notes[note], sizeof s.notes[note], "%s%s", homeless[i],
                      homeless[i][1] == '\0' ? ": the point's number" : "");
        line(s.notes[note++], label_size, false);
    }
    if (s.scale[0] != '\0') {
        std::snprintf(s.notes[note], sizeof s.notes[note], "scale %s", s.scale);
        line(s.notes[note++], label_size, false);
    }
    if (bar) {
        // The longest round length (1, 2 or 5 times a power of ten of the
        // unit) that is at most bar_most mm on the page, found by exact
        // comparisons of products, each correctly rounded.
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

    // The page: everything, with a margin round it.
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
