// circxy: the circle through three points, from the points' coordinates.
//
// Asks for x and y of each point (Enter keeps the default in brackets) and
// prints the radius and the centre of the circle through them, to four
// decimals. Exit status 0 with a circle; 1, and one line on standard error,
// when the points determine none or the output is lost; 2 for a command line
// other than --help or --version.
#include <cstdio>

#include "console/console.hpp"
#include "geometry/geometry.hpp"
#include "programs/frontend/command_line.hpp"
#include "programs/frontend/finish.hpp"

namespace {

constexpr const char* name = "circxy";

constexpr frontend::Usage usage = {
    name,
    "Asks for the x and the y coordinate of three points, one prompt for each,\n"
    "and prints the radius and the centre of the circle through them, to four\n"
    "decimals. The points may be numbered in any order.\n",
    "the circle was printed",
    "the points determine no circle, or the output was lost",
};

const char* no_circle_message(geometry::CircleStatus c) {
    switch (c) {
        case geometry::CircleStatus::coincide: return "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE";
        case geometry::CircleStatus::collinear:
            return "NO CIRCLE THROUGH THOSE POINTS - THEY LIE ON ONE LINE";
        case geometry::CircleStatus::too_large:
            return "NO CIRCLE THROUGH THOSE POINTS - THE CIRCLE IS TOO LARGE";
        default: return "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE";
    }
}

}  // namespace

int main(int argc, char** argv) {
    int status = frontend::exit_success;
    if (frontend::answer_command_line(argc, argv, usage, status)) return frontend::finish(name, status);

    console::scrinit();
    std::puts("CIRCLE THROUGH THREE POINTS\n");
    std::puts("Number the three points 1-3 (in any order).");
    std::puts("Enter coordinates of points as specified below:\n");

    // The defaults lie symmetrically about x = 1, so the default circle's
    // centre is on that line.
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
    console::vin("point 1 - x", &x1, "lf", 3.121, "");
    console::vin("point 1 - y", &y1, "lf", 4.121, "");
    console::vin("point 2 - x", &x2, "lf", 1.0, "");
    console::vin("point 2 - y", &y2, "lf", 5.0, "");
    console::vin("point 3 - x", &x3, "lf", -1.121, "");
    console::vin("point 3 - y", &y3, "lf", 4.121, "");

    double cx = 0.0, cy = 0.0, r = 0.0;
    const geometry::CircleStatus circle = geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r);
    if (circle != geometry::CircleStatus::found) {
        status = frontend::finish(name, frontend::exit_failure);  // the dialogue first
        std::fprintf(stderr, "%s\n", no_circle_message(circle));
        return status;
    }
    std::printf("\nradius of circle = %.4lf\n", r);
    std::printf("circle center coordinates (x,y) = (%.4lf, %.4lf)\n", cx, cy);
    return frontend::finish(name, frontend::exit_success);
}
