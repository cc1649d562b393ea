// The start of a program's run, shared by both programs: the command line,
// the drawing's place, the screen and the dialogue's title.
#pragma once

#include "frontend/command_line.hpp"
#include "frontend/drawing.hpp"

namespace frontend {

// The dialogue's title, which a drawing of a circle takes too.
inline constexpr const char* title = "CIRCLE THROUGH THREE POINTS";

// Answers the command line (answer_command_line) and, when a drawing is
// asked for, tries its place (start_drawing), then takes the screen
// (console::scrinit) and writes the dialogue's title and what the user is
// to enter: "Enter " what " as specified below:", unless the command line
// gave values or --batch, which have no dialogue. Gives true when the
// program is to run; otherwise false, nothing of the dialogue written, and
// status, the status to end the program with, as finish gives it.
bool start_run(int argc, char** argv, const Usage& usage, const char* what, Request& request,
               Drawing& drawing, int& status);

}  // namespace frontend
