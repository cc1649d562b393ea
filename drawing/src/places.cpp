/*
 * Finds free places for labels by testing candidate boxes against the items already in the scene.
 * The search scores its candidates, asks for each promising one whether an item is in the way, and
 * adds the winner as a text item, which later labels then avoid too. Nothing is moved afterwards,
 * so whatever a label must keep clear of has to be added before it.
 */
#include "places.hpp"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

Box grown(Box b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }

// Strict comparisons: boxes that only share an edge do not meet.
bool boxes_meet(const Box& a, const Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Whether the segment from a to b meets the box (Liang and Barsky's clip).
bool segment_meets(double ax, double ay, double bx, double by, const Box& b) {
    // t0 to t1 is the stretch of the segment inside the sides handled so far. From (0, 0) to (10,
    // 0) with a box from x 4 to 6 across it, t0 rises to 0.4 and t1 falls to 0.6, so they meet.
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - b.x0, b.x1 - ax, ay - b.y0, b.y1 - ay};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, where a division would fail: outside it nothing can meet, on it
        // or within the other sides decide.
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

}  // namespace

Box text_box(const Item& t) {
    const double w = advance(t.text, t.bold) * t.r;
    const double left = t.align == Align::middle ? t.x - w / 2 : t.align == Align::end ? t.x - w : t.x;
    return {left, t.y - ascent * t.r, left + w, t.y + descent * t.r};
}

Item& Layout::add(Shape shape, Layer layer, double x, double y, double x2, double y2, double r) {
    Item& i = s_.items[s_.count < items_max ? s_.count++ : items_max - 1];
    // Clears what an overwritten last item held, such as its text and alignment.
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

bool Layout::taken(const Box& box) const {
    for (int n = 0; n < s_.count; ++n) {
        const Item& i = s_.items[n];
        double near = 0, far = 0;
        switch (i.shape) {
            case Shape::circle:
                distances(i.x, i.y, box, near, far);
                // Only the outline counts: with a radius of 10, a box 2 to 6 from the centre is
                // free, one 8 to 12 away is taken.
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
                // Tested as the line from the tip back over the head's length, the box grown to
                // allow for its width.
                if (segment_meets(i.x, i.y, i.x - i.x2 * i.r, i.y - i.y2 * i.r, grown(box, i.r / 3)))
                    return true;
                break;
            case Shape::arc:
                // The arc's points must be in the scene by now, one more than the steps.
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

bool Layout::place(const char* text, double x, double y, const double (*ways)[2], int way_count, double first,
                   double ax, double ay, bool along, int preferred) {
    const double w = advance(text, false) * label_size, h = (ascent + descent) * label_size;
    // Every candidate, scored by how far it lies from what it names, mm:
    // its ring, a way after the preferred ones 4 more, a place along the
    // way 5 more for each whole of it; the nearest free one wins, the first
    // of equals.
    const double rings[] = {0, 1, 2, 3.5, 5, 7.5, 10, 15, 20, 30, 40};
    const double ts[] = {0, 0.25, -0.25, 0.4, -0.4};
    double best = 0, best_x = 0, best_y = 0;
    bool found = false;
    for (double ring : rings) {
        // The ring alone is the least score it can give, which holds as long as rings ascend.
        if (found && ring >= best) break;  // nothing further out scores better
        for (double t : ts) {
            if (t != 0 && !along) continue;
            const double px = x + t * (ax - x), py = y + t * (ay - y);
            for (int k = 0; k < way_count; ++k) {
                // Ring 2, a later way and t of 0.25 give 2 + 4 + 1.25 = 7.25, which loses to a
                // preferred way at ring 5.
                const double score = ring + (k >= preferred ? 4 : 0) + std::fabs(t) * 5;
                if (found && score >= best) continue;
                const double ux = ways[k][0], uy = ways[k][1], d = first + clearance + ring;
                // Half the box is added so that d counts from its edge: for the way (1, 0), first
                // 1 and ring 2, the left edge lies 3.6 right of px.
                const double cx = px + ux * (d + w / 2), cy = py + uy * (d + h / 2);
                const Box box{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
                if (taken(grown(box, clearance))) continue;
                found = true;
                best = score;
                best_x = cx;
                best_y = cy;
            }
        }
    }
    if (!found) return false;
    // A text's y is its baseline, the candidate's a centre: moving down by half of ascent less
    // descent makes text_box give back the box just tested.
    Item& i = add(Shape::text, Layer::labels, best_x, best_y + (ascent - descent) / 2 * label_size, 0, 0,
                  label_size);
    i.text = text;
    i.align = Align::middle;
    return true;
}

}  // namespace drawing
