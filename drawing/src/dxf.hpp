// The scene as a DXF file for CAD and CAM programs.
#pragma once

#include "out.hpp"
#include "scene.hpp"

namespace drawing {

// Writes the scene to out as an ASCII DXF of release 2000 (AC1015, the
// first that names the drawing's unit, $INSUNITS: unitless without a unit),
// in the user's coordinates, the page's corners as $EXTMIN and $EXTMAX: a
// POINT at each finite point (layer POINTS); the circle as a CIRCLE, or the
// flat arc as the ARC through the points (layer CIRCLE), its centre and
// radius the stored doubles to 17 significant digits, which give them back
// exactly; the triangle's sides as LINEs (layer TRIANGLE); the radius to
// point 1, the centre's cross, or the chord, the sagitta and the arrow, as
// LINEs and a SOLID (layer CONSTRUCTION); and every text as TEXT where the
// SVG has it, aligned alike, a capital as high as there, on a layer of its
// own, LABELS, which a CAM program can leave out. Nothing that is not
// finite is written.
void write_dxf(Out& out, const Scene& scene);

}  // namespace drawing
