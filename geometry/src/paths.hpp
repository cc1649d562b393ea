// The routines with their quick path switched on or off, so that the tests
// can compare the two: with quick = false every decision and every rounding
// is made by the exact arithmetic alone; circ3 and circr call these with
// quick = true.
#pragma once

#include <cstdint>

#include "geometry/geometry.hpp"

namespace geometry::detail {

CircleStatus circ3_path(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                        double& cy, double& r, bool quick);

std::int16_t circr_path(double l1, double l2, double l3, double& r, bool quick);

}  // namespace geometry::detail
