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
    // The file replaced (path, or where its symbolic links lead) and the file
    // written beside it, its name as long as place's: strings that
    // start_drawing begins empty, not zeroed whole, which would cost a run
    // as much as the rest of its start.
    char place[drawing_name_room + 1];
    char temporary[drawing_name_room + 1];
    std::FILE* file = nullptr;  // open while it is written
};

// Before the dialogue: when request names a drawing, finds the file it is
// to replace (the name itself, or where its symbolic links lead: the
// drawing is written through them) and refuses a directory or a file the
// user may not write (a write-protected file, for root too); then makes sure
// that the folder takes a new file beside it by creating one and removing it
// again. That file's name is as long as the drawing's own, so that it fits
// wherever that fits: the name's first four characters replaced by ".~NN",
// NN the first of 00 to 99 that is free ("arch.svg" is written as
// ".~00.svg"). Gives false after writing "PROGRAM: cannot write drawing
// 'PATH': REASON" (the system's reason) to standard error; true when there
// is nothing to draw or the drawing can be written.
bool start_drawing(const char* program, const Request& request, Drawing& drawing);

// After the result: creates that file again, with the permission bits (and,
// where the user may, the owner) of the file it replaces, draws figure in
// it, makes it durable and puts it in the drawing's place in one step, so
// that the drawing appears whole or not at all; a SIGINT, SIGTERM or SIGHUP
// meanwhile removes it before the program ends. Then writes "PROGRAM:
// drawing written to PATH" to standard error, with " at SCALE" ("at 1:50")
// when a drawing with a unit is not at true size. When any of it fails,
// removes the file written, writes "PROGRAM: cannot write drawing 'PATH':
// REASON" and gives false. Does nothing, and gives true, when there is no
// drawing.
bool end_drawing(const char* program, Drawing& drawing, const drawing::Figure& figure);

// Closes and removes the file being written, if any.
void drop_drawing(Drawing& drawing);

}  // namespace frontend
