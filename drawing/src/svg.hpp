// The drawing as an SVG picture.
#pragma once

#include "drawing/drawing.hpp"
#include "out.hpp"
#include "plan.hpp"

namespace drawing {

// Whether a page of width by height millimetres fits on an A4 or a US
// Letter sheet, either way up.
bool fits_a_sheet(double width, double height);

// Writes figure, planned as plan, to out as an SVG 1.1 picture in
// millimetres. With a unit the picture has the figure's true size (width
// and height in mm, or in inches for in and ft), unless that is below a
// micrometre or beyond a kilometre, when it is drawn as without one and says
// so; without a unit it fills a page that A4 and Letter both hold (279 x 210
// mm), with a scale bar. Layers, as groups by id: "circle" (the circle or
// the flat arc, alone), "construction" (radius, centre, chord, sagitta,
// triangle), "points", "labels". fits receives whether the page fits a
// sheet (always true without a unit).
void write_svg(Out& out, const Figure& figure, const Plan& plan, Unit unit, bool& fits);

}  // namespace drawing
