// Plane geometry on 64-bit reals, shared by both circle programs: the third
// vertex of a triangle, two points of a perpendicular bisector, the meeting
// point of two lines, and the circle through three points.
//
// A point is two reals, x first. Directions are measured from the positive x
// axis towards the positive y axis; the side to the right of the directed
// line from P1 to P2 is the one reached by turning clockwise from it (the
// negative-y side when P2 lies on the positive x axis from P1). Lengths are
// in the caller's unit. Every routine writes all of its outputs on every
// call and keeps nothing between calls.
#pragma once

#include <cstdint>

namespace geometry {

// The third vertex P of a triangle P1 P2 P with |P1 P| = d1 and |P2 P| = d2:
// (xa, ya) is the solution to the right of the directed line P1 to P2,
// (xb, yb) its mirror image to the left. Both are placed from P1 at the
// distance d1, with angles from the half-angle formula carried in degrees.
// Accurate to about 1e-14 of the lengths for a well-shaped triangle.
//   - d2 > d1 + |P1 P2|: both solutions lie on the line P1 P2, at d1 from P1
//     on the side away from P2 (the cosines are capped at 1).
//   - d1 + d2 = |P1 P2|: both solutions are the point of the segment.
//   - P1 = P2, d1 = 0 or d2 = 0, and d1 > d2 + |P1 P2| or |P1 P2| > d1 + d2:
//     the arithmetic leaves the reals and the outputs are NaN or infinite.
void apex(double x1, double y1, double d1, double x2, double y2, double d2, double& xa, double& ya, double& xb,
          double& yb);

// Two points of the perpendicular bisector of the segment P1 P2: the apexes
// of the equilateral triangles on it, (xa, ya) to the right of the directed
// line P1 to P2 and (xb, yb) to its left, each at the height |P1 P2|·√3/2.
// For P1 = P2 the outputs are NaN.
void bisect(double x1, double y1, double x2, double y2, double& xa, double& ya, double& xb, double& yb);

// The meeting point (x, y) of the line through P1 and P2 and the line through
// P3 and P4, unbounded both. Gives 1, or 0 with x = y = 0 when the
// determinant of the two directions is zero or not a number: parallel
// lines, one line given twice, or a line whose two points coincide. There is
// no tolerance: a tiny determinant is divided by. Computed relative to P1, so
// lines far from the origin keep their digits.
std::int16_t isect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double& x, double& y);

// What circ3 found: a circle, or why the points determine none.
enum class Circle : std::int16_t {
    found = 1,         // cx, cy and r hold the circle
    coincide = 0,      // two of the points are one point
    collinear = -1,    // the three points lie on one line
    out_of_range = -2  // a coordinate is not finite, or the circle exceeds the range of doubles
};

// The circle through P1, P2 and P3: centre (cx, cy) and radius r, the exact
// circle through the points as stored, rounded to doubles (to within one
// unit in the last place). The centre is the meeting point of the
// perpendicular bisectors of P1 P2 and P2 P3, constructed with bisect and
// isect in coordinates relative to P1 and scaled by a power of two, so that
// nothing overflows or underflows; the construction's rounding, which grows
// as the triangle thins, is then removed by one correction step on the
// bisectors' equations in 113-bit arithmetic. When the result is not
// Circle::found, cx, cy and r are 0. No circle is reported when:
//   - two points are equal, or closer in x and in y than twice u, where u =
//     2^-53 times the largest coordinate magnitude bounds the rounding of
//     each stored coordinate: Circle::coincide;
//   - the three points can be put on one line by moving each coordinate by
//     at most u: Circle::collinear. A thin but real triangle keeps its
//     circle: (0, 0), (1, 1e-6), (2, 0) has radius 500000.0000005;
//   - a coordinate is infinite or NaN, or the centre or the radius is
//     beyond the largest double: Circle::out_of_range.
// The result does not depend on the order of the points beyond that last
// unit, and the routine allocates nothing.
Circle circ3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy, double& r);

// The radius r of the circle through the corners of the triangle whose
// sides have the lengths l1, l2 and l3, in any order: R = abc / (4·area),
// with the sides sorted so that a >= b >= c and the area taken in the form
//   R = a·b·c / sqrt((a+(b+c)) · (c-(a-b)) · (c+(a-b)) · (a+(b-c))),
// whose parentheses keep every difference exact, so that thin and
// needle-like triangles keep their digits. Evaluated in 113-bit arithmetic,
// where the products of lengths of any size stay in range: r is the exact
// radius rounded to a double (but for ties far below its last unit). Gives
// 1, or 0 with r = 0 when the lengths form no triangle (the longest is not
// shorter than the sum of the others, a length is zero, negative or not
// finite) or when the radius is beyond the largest double.
std::int16_t circr(double l1, double l2, double l3, double& r);

}  // namespace geometry
