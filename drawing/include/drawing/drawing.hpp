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
    // With a unit, the scale of the page to the figure when it is not 1:1
    // ("1:100", "5:1"); else "".
    char scale[48] = {};
};

// Writes figure as options say to sink. Both formats show the same scene:
// the points, numbered, each with a dot (at most an eighth of the circle's
// radius and 0.75 mm), the circle or, when it is many times wider than the
// points lie apart, the arc through them with its chord, its sagitta and an
// arrow toward its centre; the centre and the radius to point 1, or the
// triangle with its sides labelled; every label placed where it meets no
// line, circle, dot or other label (one that finds no place is listed
// below the figure); and below the figure the title, the results, the
// notes, and the scale. Texts are DejaVu Sans, a capital 2.5 mm high on the
// page (the title 3.5 mm). The page grows to hold everything.
//   scale  with a unit, true size when the figure is 10 mm or more across
//          and the page fits an A0 sheet (841 x 1189 mm) either way up;
//          else the nearest standard scale that makes it so, an
//          enlargement (2:1, 5:1, 10:1, ...) or a reduction (1:2, 1:5,
//          1:10, ...), written below the figure with a scale bar in the
//          unit. Without a unit the figure fills about 200 x 120 mm, with a
//          scale bar.
//   SVG    an SVG 1.1 picture in millimetres (in inches at true size in in
//          or ft). Groups by id: "circle" (the circle or the flat arc,
//          alone), "construction" (radius, centre, chord, sagitta, arrow,
//          triangle), "points", "scale", "labels".
//   DXF    an ASCII DXF of release 2000 (AC1015, the first that names the
//          drawing's unit, $INSUNITS: unitless without a unit), in the
//          user's coordinates: a POINT at each finite point (layer POINTS);
//          the CIRCLE, or the ARC through the points (layer CIRCLE), its
//          centre and radius the stored doubles to 17 significant digits,
//          which give them back exactly; the triangle's LINEs (layer
//          TRIANGLE); the construction's LINEs and arrow (CONSTRUCTION); and
//          every text as a TEXT where the SVG has it, aligned alike, on a
//          layer of its own, LABELS, which a CAM program can leave out.
// Nothing that is not finite is drawn: a note says which point is not.
void write(const Figure& figure, const Options& options, const Sink& sink, Report& report);

// How many millimetres one unit is (1 for none).
double millimetres(Unit unit);

}  // namespace drawing
