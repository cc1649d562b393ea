// A drawing of a program's result: an SVG picture to look at and print, or a
// DXF drawing for CAD and CAM programs, written as text to a sink the caller
// gives (a file, a buffer, a web page's memory). Standard C++ only: no
// terminal, no file, no system call.
#pragma once

#include <cstddef>

namespace drawing {

// The unit of the figure's numbers: none for a drawing that fits a page.
enum class Unit { none, mm, cm, m, in, ft };

// The drawing's format.
enum class Format { svg, dxf };

// What a drawing shows, in the user's unit (x to the right, y up).
struct Figure {
    const char* title = "";  // the heading: what was drawn, or why there is no circle
    double x[3] = {},
           y[3] = {};     // the three points, numbered 1 to 3; one that is not finite is named, not drawn
    bool circle = false;  // whether there is a circle to draw
    double cx = 0, cy = 0, r = 0;  // its centre and radius, as the program stores them
    bool triangle = false;         // whether the sides 1-2, 1-3 and 2-3 are drawn
    const char* sides[3] = {};     // their labels, for a triangle
    const char* results[2] = {};   // the result's lines as printed (null where there is none)
    int decimals = 4;              // the decimals of a length in the labels, as the results print them
};

// How it is drawn.
struct Options {
    Format format = Format::svg;
    Unit unit = Unit::none;  // with a unit, the figure at its true size where it can be
};

// Where the text goes: put receives each piece in order (size bytes, no
// zero byte among them), with context as given.
struct Sink {
    void (*put)(void* context, const char* text, std::size_t size) = nullptr;
    void* context = nullptr;
};

// A sink into a buffer of the caller's: text holds room bytes; size counts
// what was written, and what did not fit is counted in lost (the text is
// then cut). The text is not zero-terminated.
struct Buffer {
    char* text = nullptr;
    std::size_t room = 0;
    std::size_t size = 0;
    std::size_t lost = 0;
};
Sink buffer_sink(Buffer& buffer);

// What came of a drawing, for the program's message.
struct Report {
    bool fits =
        true;  // at true size, whether the page fits an A4 or a Letter sheet (always true without a unit)
};

// Writes figure as options say to sink:
//   SVG  an SVG 1.1 picture in millimetres. With a unit the picture has the
//        figure's true size (width and height in mm, or in inches for in
//        and ft), unless that is below a micrometre or beyond a kilometre,
//        when it is drawn as without one and says so; without a unit it
//        fills a page that A4 and Letter both hold (279 x 210 mm), with a
//        scale bar. Layers, as groups by id: "circle" (the circle or the flat
//        arc, alone), "construction" (radius, centre, chord, sagitta,
//        triangle), "points", "labels".
//   DXF  an ASCII DXF of release 2000 (AC1015, the first that names the
//        drawing's unit, $INSUNITS: unitless without a unit), in the user's
//        coordinates: a POINT at each finite point (layer POINTS); the circle
//        as a CIRCLE, or the flat arc as the ARC through the points (layer
//        CIRCLE), its centre and radius the stored doubles to 17 significant
//        digits, which give them back exactly; the triangle's sides as LINEs
//        (layer TRIANGLE); the radius to point 1, or the chord and the
//        sagitta, as LINEs (layer CONSTRUCTION); and every text as TEXT on a
//        layer of its own, LABELS, which a CAM program can leave out.
// A circle many times wider than the points' spread is drawn as the arc
// through them, with its chord, its sagitta and the way to its centre.
// Nothing that is not finite is drawn: a label says which point is not.
void write(const Figure& figure, const Options& options, const Sink& sink, Report& report);

// How many millimetres one unit is (1 for none).
double millimetres(Unit unit);

}  // namespace drawing
