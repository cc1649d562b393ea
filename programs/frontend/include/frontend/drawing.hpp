// A drawing of a program's result, written beside its dialogue: an SVG
// picture to look at and print, or a DXF drawing for CAD and CAM programs.
#pragma once

#include <cstddef>
#include <cstdio>

#include "frontend/command_line.hpp"

namespace frontend {

// The longest file name a drawing may have, in bytes.
inline constexpr std::size_t drawing_name_room = 4096;

// A drawing on its way, from before the dialogue until the result is drawn.
struct Drawing {
    const char* path = nullptr;  // where it goes, as the command line gave it; null for no drawing
    Format format = Format::svg;
    Unit unit = Unit::none;
    char temporary[drawing_name_room + 16] = {};  // the file written, beside path
    std::FILE* file = nullptr;                    // open while it is written
};

// What a drawing shows, in the user's unit (x to the right, y up).
struct Figure {
    const char* title;       // the heading: what was drawn, or why there is no circle
    double x[3], y[3];       // the three points, numbered 1 to 3; any that is not finite is named, not drawn
    bool circle;             // whether there is a circle to draw
    double cx, cy, r;        // its centre and radius, as the program stores them
    bool triangle;           // whether the sides 1-2, 1-3 and 2-3 are drawn
    const char* sides[3];    // their labels, for a triangle
    const char* results[2];  // the result's lines as printed (null where there is none)
    const char* (*length)(double value, char* text, std::size_t room);  // a length as the results show it
};

// Before the dialogue: when request names a drawing, makes sure that a file
// can be created beside it (the name with ".N.tmp" added, N the first of 0
// to 99 that is free) by creating one and removing it again, so that a name
// that cannot be written is refused before the first prompt, and a run
// ended by a signal leaves nothing. Gives false after writing "PROGRAM:
// cannot write drawing 'PATH': REASON" to standard error; true when there
// is nothing to draw or the drawing can be written.
bool start_drawing(const char* program, const Request& request, Drawing& drawing);

// After the result: creates that file again, draws figure in it, makes it durable and puts it
// in the drawing's place, in one step, so that the drawing appears whole or
// not at all; then writes "PROGRAM: drawing written to PATH" to standard
// error, followed on the same line by "; at true size it does not fit an A4
// or Letter page" when that is so. When any of it fails, removes the file
// written, writes "PROGRAM: cannot write drawing 'PATH': REASON" and gives
// false. Does nothing, and gives true, when there is no drawing.
bool end_drawing(const char* program, Drawing& drawing, const Figure& figure);

// Closes and removes the file being written, if any.
void drop_drawing(Drawing& drawing);

}  // namespace frontend
