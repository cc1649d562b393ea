// The triangle of three lengths, laid out for a drawing.
#pragma once

namespace frontend {

// Lays out the triangle whose sides are l12 (between points 1 and 2), l13
// and l23, all finite and positive and forming a triangle, with point 1 at
// the origin, point 2 at (l12, 0) and point 3 above the x axis: x3, y3
// receive point 3, and cx, cy the centre of the circle through the corners.
// The area comes from Kahan's ordering of Heron's formula, which stays
// accurate for needles; y3 = 2 area / l12, x3 = (l12 + (l13 - l23)(l13 +
// l23) / l12) / 2, cx = l12 / 2 and cy = l12 (l13^2 + l23^2 - l12^2) / (8
// area), its sign below the axis when the corner at point 3 is obtuse. The
// lengths are scaled by a power of two first, so that no square overflows
// or vanishes. Each is within a few units in the last place of the largest
// length of its exact value, cy within a few of the radius's; the drawing's
// radius is the program's own.
void lay_out_triangle(double l12, double l13, double l23, double& x3, double& y3, double& cx, double& cy);

}  // namespace frontend
