// What a stored coordinate stands for, and the two decisions made from it:
// whether two points may be one point, and whether three may lie on one
// line.
//
// A coordinate typed as a decimal is stored as the nearest double, so the
// stored value x stands for exactly the reals that round to it: those up to
// halfway to each neighbour. That is half a unit in x's last place on either
// side, except at a power of two |x| = 2^k (k > -1022), whose neighbour
// towards zero is half as far, so that the interval reaches half as far on
// that side; for 0 and the subnormals, half the smallest subnormal, 2^-1075.
// The intervals are taken closed (a halfway point belongs to both of its
// neighbours), so a decision errs only towards refusing a circle. Decisions
// are made exactly over these intervals.
#pragma once

#include "bounded.hpp"
#include "exact.hpp"

namespace geometry::detail {

// The interval of a coordinate: [value - 2^below, value + 2^above].
struct Reach {
    int below;
    int above;
};

// A point as stored: its coordinates and their intervals.
struct StoredPoint {
    double x_value, y_value;
    Reach x, y;
};

// The interval of x, a finite double.
Reach reach_of(double x);

// The point (x, y), x and y finite.
void store(double x, double y, StoredPoint& p);

// Whether the intervals of a and b overlap both in x and in y, so that one
// typed point could have given both.
bool may_coincide(const StoredPoint& a, const StoredPoint& b);

// Whether some choice of coordinates inside the intervals puts the three
// points on one line. area is twice the signed area of the stored triangle,
// (P2 - P1) × (P3 - P1), exactly.
bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area);

// The same decision from a bounded approximation of the area: -1 when the
// points are certainly not on one line, +1 when they certainly may be, 0
// when the bound decides neither (then may_be_collinear does).
int quick_collinear(const StoredPoint (&p)[3], const Bounded& area);

}  // namespace geometry::detail
