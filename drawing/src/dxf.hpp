// The drawing as a DXF file for CAD and CAM programs.
#pragma once

#include "drawing/drawing.hpp"
#include "out.hpp"
#include "plan.hpp"

namespace drawing {

// Writes figure to out as an ASCII DXF of release 2000 (AC1015, the first
// that names the drawing's unit, $INSUNITS: unitless without a unit), in the
// user's coordinates: a POINT at each finite point (layer POINTS); the
// circle as a CIRCLE, or the flat arc as the ARC through the points (layer
// CIRCLE), its centre and radius the stored doubles to 17 significant
// digits, which give them back exactly; the triangle's sides as LINEs
// (layer TRIANGLE); the radius to point 1, or the chord and the sagitta, as
// LINEs (layer CONSTRUCTION); and every text as TEXT on a layer of its own,
// LABELS, which a CAM program can leave out. Nothing that is not finite is
// written: a label says which point is not drawn.
void write_dxf(Out& out, const Figure& figure, const Plan& plan, Unit unit);

}  // namespace drawing
