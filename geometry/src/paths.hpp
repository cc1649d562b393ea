// The routines with their quick path switched on or off, so that the tests
// can compare the two: with quick = false the bounded pairs are skipped,
// and every decision and every rounding is made by the exact path (the exact
// arithmetic, with the approximations that it checks itself); circ3 and
// circr call these with quick = true.
#pragma once

#include <cstdint>

#include "geometry/geometry.hpp"

namespace geometry::detail {

// What a call handed to the exact arithmetic, for the benchmark's count of
// the calls that the quick path settled whole: the decisions it could not
// take (whether the points lie on one line; for circr, whether the sides
// make a triangle, with the radius) and the outputs it could not round.
struct Handover {
    long decisions = 0;
    long outputs = 0;
};

CircleStatus circ3_path(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                        double& cy, double& r, bool quick, Handover* handover = nullptr);

std::int16_t circr_path(double l1, double l2, double l3, double& r, bool quick, Handover* handover = nullptr);

}  // namespace geometry::detail
