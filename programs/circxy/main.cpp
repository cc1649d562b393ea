// circxy: the circle through three points, from the points' coordinates.
//
// Asks for x and y of each point (Enter keeps the default in brackets) and
// prints the radius and the centre of the circle through them, to four
// decimals. Exit status 0 with a circle; 1, and one line on standard error,
// when the points determine none or the output is lost; 2 for a command line
// it does not take. With --drawing FILE, the points and the circle are also
// drawn in FILE (SVG or DXF), which is created before the first prompt.
#include <cstdio>

#include "console/console.hpp"
#include "drawing/drawing.hpp"
#include "frontend/command_line.hpp"
#include "frontend/drawing.hpp"
#include "frontend/finish.hpp"
#include "frontend/start.hpp"
#include "geometry/geometry.hpp"
#include "numtext/numtext.hpp"

namespace {

constexpr const char* name = "circxy";

constexpr frontend::Usage usage = {
    .name = name,
    .purpose =
        "Asks for the x and the y coordinate of three points and prints the radius\n"
        "and the centre of the circle through them, to four decimals.\n",
    .success = "the circle was printed",
    .failure = "the points determine no circle, the output was lost, or the drawing could not be written",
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

// A length as the results print it: four decimals.
constexpr int decimals = 4;

}  // namespace

int main(int argc, char** argv) {
    int status = frontend::exit_success;
    frontend::Request request;
    frontend::Drawing drawing;
    if (!frontend::start_run(argc, argv, usage, "coordinates of points", request, drawing, status))
        return status;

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
    const bool found = circle == geometry::CircleStatus::found;
    // The drawing's labels: the result's lines, with the digits printed.
    char radius_line[numtext::number_room + 32] = {}, centre_line[2 * numtext::number_room + 48] = {};
    char a[numtext::number_room], b[numtext::number_room];
    std::snprintf(radius_line, sizeof radius_line, "radius of circle = %s",
                  numtext::fixed(r, decimals, a, sizeof a));
    std::snprintf(centre_line, sizeof centre_line, "circle center coordinates (x,y) = (%s, %s)",
                  numtext::fixed(cx, decimals, a, sizeof a), numtext::fixed(cy, decimals, b, sizeof b));
    const drawing::Figure figure = {
        .title = found ? frontend::title : no_circle_message(circle),
        .x = {x1, x2, x3},
        .y = {y1, y2, y3},
        .circle = found,
        .cx = cx,
        .cy = cy,
        .r = r,
        .results = {found ? radius_line : nullptr, found ? centre_line : nullptr},
        .decimals = decimals,
    };
    if (!found) {
        status = frontend::finish(name, frontend::exit_failure);  // the dialogue first
        std::fprintf(stderr, "%s\n", no_circle_message(circle));
        frontend::end_drawing(name, drawing, figure);
        return status;
    }
    std::printf("\nradius of circle = %.4lf\n", r);
    std::printf("circle center coordinates (x,y) = (%.4lf, %.4lf)\n", cx, cy);
    status = frontend::finish(name, frontend::exit_success);
    if (!frontend::end_drawing(name, drawing, figure)) status = frontend::exit_failure;
    return status;
}
