#include "frontend/results.hpp"

#include <cmath>
#include <cstdio>

namespace frontend {

const char* no_circle_message(geometry::CircleStatus status) {
    switch (status) {
        case geometry::CircleStatus::coincide: return "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE";
        case geometry::CircleStatus::collinear:
            return "NO CIRCLE THROUGH THOSE POINTS - THEY LIE ON ONE LINE";
        case geometry::CircleStatus::too_large:
            return "NO CIRCLE THROUGH THOSE POINTS - THE CIRCLE IS TOO LARGE";
        default: return "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE";
    }
}

bool circlen_radius(double l12, double l13, double l23, double& radius) {
    return geometry::circr(l12, l13, l23, radius) == 1 && std::isfinite(2.0 * radius);
}

void circxy_result_lines(double cx, double cy, double r, char (&lines)[2][result_line_room]) {
    char a[numtext::number_room], b[numtext::number_room];
    std::snprintf(lines[0], sizeof lines[0], "radius of circle = %s",
                  numtext::fixed(r, circxy_decimals, a, sizeof a));
    std::snprintf(lines[1], sizeof lines[1], "circle center coordinates (x,y) = (%s, %s)",
                  numtext::fixed(cx, circxy_decimals, a, sizeof a),
                  numtext::fixed(cy, circxy_decimals, b, sizeof b));
}

void circlen_result_lines(double r, char (&lines)[2][result_line_room]) {
    char number[numtext::number_room];
    std::snprintf(lines[0], sizeof lines[0], "RADIUS = %s",
                  numtext::fixed(r, circlen_decimals, number, sizeof number));
    std::snprintf(lines[1], sizeof lines[1], "DIAMETER = %s",
                  numtext::fixed(2.0 * r, circlen_decimals, number, sizeof number));
}

}  // namespace frontend
