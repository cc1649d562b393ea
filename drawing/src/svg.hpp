// The scene as an SVG picture.
#pragma once

#include "out.hpp"
#include "scene.hpp"

namespace drawing {

// Writes the scene to out as an SVG 1.1 picture in millimetres (in inches
// for a true size in inches or feet), its texts in DejaVu Sans. Groups by
// id: "circle" (the circle or the flat arc, alone), "construction" (radius,
// centre, chord, sagitta, arrow, triangle), "points", "scale", "labels".
void write_svg(Out& out, const Scene& scene);

}  // namespace drawing
