// The file of a drawing of a program's result (drawing/drawing.hpp draws
// it): tried before the dialogue, written whole after the result.
#pragma once

#include <cstddef>
#include <cstdio>

#include "drawing/drawing.hpp"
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
bool end_drawing(const char* program, Drawing& drawing, const drawing::Figure& figure);

// Closes and removes the file being written, if any.
void drop_drawing(Drawing& drawing);

}  // namespace frontend
