// The drawing as a list of items on a page, every decision of layout made
// here once: the page, the scale, what is drawn and where each label goes.
// The SVG and DXF writers only translate the items.
#pragma once

#include "drawing/drawing.hpp"
#include "numtext/numtext.hpp"
#include "plan.hpp"

namespace drawing {

// What an item belongs to: a group of the SVG, a layer of the DXF.
enum class Layer : unsigned char { circle, construction, triangle, points, labels, scale };

enum class Shape : unsigned char {
    circle,       // centre x, y and radius r
    arc,          // the scene's arc points; in the user's units centre, radius and angles
    line,         // from x, y to x2, y2
    dashed_line,  // the same, dashed
    dot,          // a filled disc: centre x, y, radius r
    arrow_head,   // a filled triangle with its tip at x, y, pointing along (x2, y2), r long
    text,         // text on its baseline at x, y, aligned as align says, r the font's size (its em)
};

enum class Align : unsigned char { start, middle, end };

// Page millimetres: x to the right, y down, 0, 0 the page's top left.
struct Item {
    Shape shape;
    Layer layer;
    double x, y, x2, y2, r;
    const char* text = nullptr;
    Align align = Align::start;
    bool bold = false;
    // In the user's units, where the figure gives the values themselves
    // (its points, the circle's centre and radius): what a CAD program gets.
    bool exact = false;
    double ux = 0, uy = 0, ux2 = 0, uy2 = 0, ur = 0;
    double start_angle = 0, end_angle = 0;  // an arc's, in degrees counter-clockwise
    // An arc too flat for its angles: from ux, uy to ux2, uy2 with this
    // bulge (the tangent of a quarter of its sweep, positive counter-clockwise).
    bool bulge = false;
    double bulge_value = 0;
};

// The most labels placed round the figure: three points, the centre or the
// flat arc's three, and a triangle's three sides.
inline constexpr int labels_most = 3 + 3 + 3;

// The most items a scene holds, and the points of the flat arc's polyline.
inline constexpr int items_max = 64;  // a scene has 40 at most
inline constexpr int arc_steps = 128;

struct Scene {
    Unit unit;
    double width, height;  // the page, mm
    bool inches;           // the page's size given in inches (a true size in in or ft)
    // Page millimetres to the user's units: local = (page x - x0) / k,
    // user = origin + local * 2 half (y: (y0 - page y) / k), a local unit
    // being 2 half user units; formed as (origin / 2 + local * half) * 2,
    // which overflows only where the user's value itself would.
    double x0, y0, k, ox, oy, half;
    Item items[items_max];
    int count;
    double arc_x[arc_steps + 1], arc_y[arc_steps + 1];
    bool has_arc;
    // The scale of the page to the figure, with a unit: "1:100", "5:1",
    // "" for true size.
    char scale[48];
    const char* title;
    // Texts that items point to.
    Labels labels;
    char notes[labels_most + 1][2 * numtext::number_room];  // the labels without a place, and the scale
    char bar_label[numtext::number_room + 8];
};

// Lays figure out. The scene is large (some kilobytes): the caller keeps it.
void lay_out(const Figure& figure, Unit unit, Scene& scene);

}  // namespace drawing
