// The angle constants of the triangle construction.
#pragma once

namespace geometry::detail {

// Angles are carried in degrees, converted with quotients of the
// thirteen-decimal value 3.1415926535898 of π: the construction is defined
// with that value, and apex's points, to their last digits, are the points
// of that definition. Each constant is the double nearest to its quotient of
// that decimal π (not of the full π, whose quotients differ from the 14th
// digit). A conversion to degrees and back multiplies by 180/π and π/180, so
// the decimal's own error cancels and only rounding remains.
inline constexpr double thirteen_decimal_pi = 3.1415926535898;
// The arc cosine of a half-angle cosine, in radians, to the whole angle in degrees.
inline constexpr double degrees_per_half_radian = 114.59155902616439;
inline constexpr double degrees_per_radian = 57.295779513082195;
inline constexpr double radians_per_degree = 0.017453292519943334;
inline constexpr double half_turn = 180.0;  // degrees: the sum of a triangle's angles

static_assert(degrees_per_half_radian == 360.0 / thirteen_decimal_pi);
static_assert(degrees_per_radian == 180.0 / thirteen_decimal_pi);
static_assert(radians_per_degree == thirteen_decimal_pi / 180.0);

}  // namespace geometry::detail
