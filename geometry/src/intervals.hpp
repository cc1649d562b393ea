// What a stored coordinate stands for, and the two decisions made from it:
// whether two points may be one point, and whether three may lie on one
// line.
//
// A coordinate typed as a decimal is stored as the nearest double, so the
// stored value stands for every typed value within half a unit in its last
// place on either side (for 0 and the subnormals, half the smallest
// subnormal, 2^-1075). Decisions are made exactly over these intervals.
#pragma once

#include "exact.hpp"

namespace geometry::detail {

// A point as stored: its coordinates exactly, and the exponents of their
// half units (each interval is the value plus or minus 2^exponent).
struct StoredPoint {
    double x_value, y_value;
    Exact<1> x, y;
    int x_half_unit, y_half_unit;
};

// x, y exactly, with their half units; x and y are finite.
void store(double x, double y, StoredPoint& p);

// Whether the intervals of a and b overlap both in x and in y, so that one
// typed point could have given both.
bool may_coincide(const StoredPoint& a, const StoredPoint& b);

// Whether some choice of coordinates inside the intervals puts the three
// points on one line. area is twice the signed area of the stored triangle,
// (P2 - P1) × (P3 - P1), exactly.
bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area);

}  // namespace geometry::detail
