// The circle through three points and the radius from three lengths, with
// the circ geometry library: every result is the exact value for the
// doubles given, rounded once, so 17 significant digits print it whole.
#include <circ/geometry.hpp>

#include <cstdio>

int main() {
    double cx = 0.0, cy = 0.0, r = 0.0;
    if (geometry::circ3(0.0, 0.0, 4.0, 0.0, 0.0, 3.0, cx, cy, r) != geometry::CircleStatus::found) return 1;
    std::printf("circle: centre (%.17g, %.17g), radius %.17g\n", cx, cy, r);
    // Points on one line determine no circle, and the status says so.
    if (geometry::circ3(5.0, 1.0, 7.0, 1.0, 9.0, 1.0, cx, cy, r) == geometry::CircleStatus::collinear) {
        std::printf("collinear: no circle\n");
    }
    double radius = 0.0;
    if (geometry::circr(1.0, 1.0, 1.0, radius) != 1) return 1;
    std::printf("equilateral triangle of side 1: radius %.17g\n", radius);
    return 0;
}
