// The angle constants of the triangle construction.
#pragma once

namespace geometry::detail {

// Angles are carried in degrees, converted with quotients of the
// thirteen-decimal value 3.1415926535898 of π, as the construction has
// always carried them. Each constant is the double nearest to its quotient of
// that decimal π (not of the full π, whose quotients differ from the 14th
// digit). A conversion to degrees and back multiplies by 180/π and π/180, so
// the decimal's own error cancels and only rounding remains.
inline constexpr double thirteen_decimal_pi = 3.1415926535898;
inline constexpr double degrees_per_radian = 57.295779513082195;
inline constexpr double radians_per_degree = 0.017453292519943334;

static_assert(degrees_per_radian == 180.0 / thirteen_decimal_pi);
static_assert(radians_per_degree == thirteen_decimal_pi / 180.0);

}  // namespace geometry::detail
