// Where a label may go: the boxes of texts as DejaVu Sans sets them, what
// meets what on the page, and the search for a free place.
#pragma once

#include "font.hpp"
#include "scene.hpp"

namespace drawing {

// The font's em, to the SVG's three decimals: capitals of 2.5005 and
// 3.5065 mm (1493/2048 of the em), the sizes ISO 3098 names for drawings.
inline constexpr double label_size = 3.43;
inline constexpr double title_size = 4.81;
static_assert(label_size * cap_height >= 2.5 && title_size * cap_height >= 3.5);
inline constexpr double clearance = 0.6;  // round every label, from anything else, mm

// A box on the page, mm: x0 left of x1, y0 above y1.
struct Box {
    double x0, y0, x1, y1;
};

// A text item's box: its advance, from the tallest letter's top to the
// deepest letter's bottom.
Box text_box(const Item& t);

// The items of a scene as they are added, and the places of labels among
// them.
class Layout {
public:
    explicit Layout(Scene& s) : s_(s) {}

    // A new item (the last one again when the scene is full).
    Item& add(Shape shape, Layer layer, double x, double y, double x2 = 0, double y2 = 0, double r = 0);

    // Whether box meets any item drawn so far.
    bool taken(const Box& box) const;

    // Places a label near x, y: of the places at each distance of the
    // rings (first mm and more), each anchor along the way (ax, ay to x, y:
    // t of 0 is x, y) and each direction, the nearest one where its box,
    // with clearance round it, meets nothing, the first preferred ways
    // before the others. Gives false when there is none.
    bool place(const char* text, double x, double y, const double (*ways)[2], int way_count, double first,
               double ax = 0, double ay = 0, bool along = false, int preferred = 8);

private:
    Scene& s_;
};

// The eight ways round a point, up and to the right first (y down).
inline constexpr double r2 = 0.70710678118654752;
inline constexpr double round_about[8][2] = {{r2, -r2},  {1, 0},  {0, -1}, {r2, r2},
                                             {-r2, -r2}, {-1, 0}, {0, 1},  {-r2, r2}};

}  // namespace drawing
