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
//
// What a program that uses this library (installed as <circ/geometry.hpp>,
// libcirc-geometry) may rely on: circ3's centre and radius and circr's
// radius are the exact values for the doubles given, each rounded once to
// the nearest double; their decisions are made exactly, never with a
// tolerance (circ3 claims no circle that the values rounding to the doubles
// given may fail to determine, circr refuses exactly the lengths that form
// no triangle); and no routine keeps state, allocates or touches anything
// but its arguments and outputs, so any number of threads may call them at
// once.
#pragma once

#include <cstdint>

namespace geometry {

// The third vertex P of a triangle P1 P2 P with |P1 P| = d1 and |P2 P| = d2:
// (xa, ya) is the solution to the right of the directed line P1 to P2,
// (xb, yb) its mirror image to the left. Whether the lengths make a
// triangle is decided exactly for the values as stored (|d1 - d2| <=
// |P1 P2| <= d1 + d2, compared through their squares), so a needle whose
// sides differ in their last places is a triangle and has its vertex. Both
// solutions are placed from P1 at the distance d1, turned from the base by
// the angle at P1, which the two-argument arc tangent gives from 4·area and
// d1² + |P1 P2|² - d2², both formed exactly: within 2^-51 radians for every
// shape, angles near 0 and near π included. Carried in degrees (with the
// decimal 3.1415926535898 for π) through the C library's atan2, cos and
// sin, a vertex is within 6e-15·d1 of the exact one, plus a unit in the
// last place of its coordinates; as those functions round differently from
// one C library to another, the last bits may differ between targets.
//   - d2 > d1 + |P1 P2|: both solutions lie on the line P1 P2, at d1 from P1
//     on the side away from P2.
//   - d1 + d2 = |P1 P2|: both solutions are the point of the segment; and
//     d1 = d2 + |P1 P2|: the point beyond P2.
//   - No triangle, and all four outputs NaN: a coordinate or length that is
//     not finite, d1 <= 0 or d2 <= 0, P1 = P2, d1 > d2 + |P1 P2|, or
//     |P1 P2| > d1 + d2.
void apex(double x1, double y1, double d1, double x2, double y2, double d2, double& xa, double& ya,
          double& xb, double& yb);

// Two points of the perpendicular bisector of the segment P1 P2: the apexes
// of the equilateral triangles on it, (xa, ya) to the right of the directed
// line P1 to P2 and (xb, yb) to its left, each at the height |P1 P2|·√3/2.
// For P1 = P2, and for a segment longer than the largest double, the
// outputs are NaN.
void bisect(double x1, double y1, double x2, double y2, double& xa, double& ya, double& xb, double& yb);

// The meeting point (x, y) of the line through P1 and P2 and the line through
// P3 and P4, unbounded both. Gives 1, or 0 with x = y = 0 when the
// determinant of the two directions, (y2 - y1)(x4 - x3) - (y4 - y3)(x2 - x1)
// taken exactly (not as rounded), is zero: parallel lines, one line given
// twice, or a line whose two points coincide; and when a coordinate is not
// finite. There is no tolerance: a tiny determinant is divided by, so
// (0, 0)-(1, 1) and (2^-60, 1)-(1, 2), whose determinant is -2^-60 and
// rounds to 0, meet near (2^60, 2^60). Computed relative to P1, so lines far
// from the origin keep their digits; a meeting point beyond the doubles has
// infinite coordinates.
std::int16_t isect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   double& x, double& y);

// What circ3 found: a circle, or why the points determine none.
enum class CircleStatus : std::int16_t {
    found = 1,          // cx, cy and r hold the circle
    coincide = 0,       // two of the points may be one point
    collinear = -1,     // the three points may lie on one line
    out_of_range = -2,  // a coordinate is not finite
    too_large = -3      // the centre or the radius lies beyond the doubles
};

// The circle through P1, P2 and P3: centre (cx, cy) and radius r, each the
// exact value for the points as stored rounded to the nearest double (ties
// to even). So a centre coordinate that is exactly 0 is +0, and the result
// is the same, to the bit, in whatever order the points come. The centre is
// P1 + w with w solving the bisector equations 2(P2 - P1)·w = |P2 - P1|² and
// 2(P3 - P1)·w = |P3 - P1|² by Cramer's rule, and r = |w|, all in exact
// arithmetic on doubles, whatever their size.
//
// A stored coordinate stands for exactly the typed values that round to it:
// the reals up to halfway to its neighbour on each side, which is half a
// unit in its last place, except at a power of two, whose neighbour toward
// zero is half as near (for 0, half the smallest subnormal). The
// intervals are taken closed, so that a halfway value counts for both of its
// neighbours. No circle is claimed that such values do not determine; then
// cx, cy and r are 0 and the status says why:
//   - CircleStatus::coincide when the intervals of two points overlap in x
//     and in y: (1, 1) and (1 + 2^-52, 1) may be one typed point;
//   - CircleStatus::collinear when some choice of coordinates inside their
//     intervals puts the three points on one line: (5, 1), (7, 1), (9, 1),
//     and (0.1, 0.1), (0.2, 0.2), (0.3, 0.3). A thin but real triangle keeps
//     its circle: (0, 0), (1, 1e-6), (2, 0) has radius 500000.0000005, and
//     (0, 1), (1, 1), (2, 0.9999999999999997) has one;
//   - CircleStatus::out_of_range when a coordinate is infinite or NaN;
//   - CircleStatus::too_large when the centre or the radius rounds beyond
//     the largest double: (MAX, MAX), (-MAX, -MAX), (MAX, -MAX).
// Allocates nothing. Pairs of doubles with a bound on their own error settle
// most calls in about a hundred nanoseconds; what they cannot prove (exact
// ties, a centre coordinate that is exactly 0 where the error-free check
// does not reach) is decided exactly, which takes microseconds, and more as
// the magnitudes spread (1e-300 with 1e300). Points whose coordinates share
// a magnitude are the same problem at every scale: beyond 2^250 or below
// 2^-250 they are taken in a unit of a power of two, exactly, so that
// typed points times 1e-300 or 1e300 cost what they cost at 1 (unless a
// coordinate is 0 or subnormal, or a result would be subnormal or beyond
// the doubles once scaled back: those are decided as they are).
CircleStatus circ3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                   double& r);

// The radius r of the circle through the corners of the triangle whose
// sides have the lengths l1, l2 and l3, in any order: R = abc / (4·area),
// with 16·area² from Heron's formula, formed exactly and rounded once: r is
// the exact radius of the lengths as stored, rounded to the nearest double
// (ties to even). Gives 1, or 0 with r = 0 when the lengths form no triangle
// (after sorting, a >= b >= c, unless c > a - b exactly; so a zero,
// negative or non-finite length is refused, and a needle whose short side
// lies below the long sides' last unit is a triangle) or when the radius
// rounds beyond the largest double. Bounded pairs of doubles settle sides in
// [2^-200, 2^200] mostly; exact ties and the rest are decided exactly.
std::int16_t circr(double l1, double l2, double l3, double& r);

}  // namespace geometry
