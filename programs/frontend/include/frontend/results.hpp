// What the programs decide and print for one set of values, written once
// for their dialogue, their drawing and the web page (web/), which builds
// this part without the platform: standard C++ alone.
#pragma once

#include <cstddef>

#include "frontend/family.hpp"
#include "geometry/geometry.hpp"
#include "numtext/numtext.hpp"

namespace frontend {

// The line circxy writes for points that determine no circle:
// "NO CIRCLE THROUGH THOSE POINTS - " and the reason.
const char* no_circle_message(geometry::CircleStatus status);

// The line circlen writes for lengths it refuses.
inline constexpr const char* circlen_refusal = "NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS";

// Whether circlen takes the three lengths, and the radius of their circle:
// circr takes the sides in any order (it orders them itself), and decides
// the triangle exactly, so a needle whose short side lies below the long
// sides' last unit is a triangle; lengths that are not finite are refused.
// So is a triangle whose diameter lies beyond the doubles: the result must
// print as a number.
bool circlen_radius(double l12, double l13, double l23, double& radius);

// Room for a result line: the centre line with two numbers as wide as the
// largest double printed to four decimals.
inline constexpr std::size_t result_line_room = 2 * numtext::number_room + 48;

// The result as the dialogue prints it, in pieces (family.hpp), each line
// ending in '\n': circxy's radius and centre to four decimals, circlen's
// radius and diameter to six. Files of sets write them so in the text
// format.
inline constexpr TextPiece circxy_result_text[] = {
    {"radius of circle = ", 0},
    {"\ncircle center coordinates (x,y) = (", 1},
    {", ", 2},
    {")\n", -1},
};
inline constexpr int circxy_decimals = 4;
inline constexpr TextPiece circlen_result_text[] = {
    {"RADIUS = ", 0},
    {"\nDIAMETER = ", 1},
    {"\n", -1},
};
inline constexpr int circlen_decimals = 6;

// The two lines of a result, without their line ends: circxy's for the
// centre (cx, cy) and the radius r, circlen's for the radius r.
void circxy_result_lines(double cx, double cy, double r, char (&lines)[2][result_line_room]);
void circlen_result_lines(double r, char (&lines)[2][result_line_room]);

}  // namespace frontend
