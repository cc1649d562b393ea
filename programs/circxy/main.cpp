// circxy: the circle through three points, from the points' coordinates.
//
// Asks for x and y of each point (Enter keeps the default in brackets) and
// prints the radius and the centre of the circle through them, to four
// decimals. Or takes the six values from its command line, or sets of six
// from files, one a line (--batch), and writes the results as the dialogue
// prints them or as records (--format). Exit status 0 with a circle for
// every set; 1, and one line on standard error, when the points determine
// none or the output is lost; 2 for a command line it does not take; 3 when
// lines of the files are not sets. With --drawing FILE, the points and the
// circle are also drawn in FILE (SVG or DXF), which is created before the
// first prompt.
#include <cmath>
#include <cstdio>

#include "console/console.hpp"
#include "drawing/drawing.hpp"
#include "frontend/batch.hpp"
#include "frontend/command_line.hpp"
#include "frontend/drawing.hpp"
#include "frontend/figure.hpp"
#include "frontend/finish.hpp"
#include "frontend/results.hpp"
#include "frontend/start.hpp"
#include "geometry/geometry.hpp"

namespace {

constexpr const char* name = "circxy";

// The result of a set, for values given on the command line and for files
// of sets.
void answer(geometry::CircleStatus circle, double cx, double cy, double r, frontend::Answer& a) {
    a = frontend::Answer{};
    a.found = circle == geometry::CircleStatus::found;
    if (!a.found) {
        switch (circle) {
            case geometry::CircleStatus::coincide: a.status = "coincide"; break;
            case geometry::CircleStatus::collinear: a.status = "collinear"; break;
            case geometry::CircleStatus::too_large: a.status = "too_large"; break;
            default: a.status = "out_of_range"; break;
        }
        a.message = frontend::no_circle_message(circle);
        return;
    }
    a.status = "ok";
    a.results[0] = r;
    a.results[1] = cx;
    a.results[2] = cy;
    a.results[3] = 2.0 * r;
    a.shown[0] = a.shown[1] = a.shown[2] = true;
    a.shown[3] = std::isfinite(a.results[3]);  // a diameter beyond the doubles is none
}

void solve(const double* v, frontend::Answer& a) {
    double cx = 0.0, cy = 0.0, r = 0.0;
    const geometry::CircleStatus circle = geometry::circ3(v[0], v[1], v[2], v[3], v[4], v[5], cx, cy, r);
    answer(circle, cx, cy, r, a);
}

constexpr const char* value_names[] = {"x1", "y1", "x2", "y2", "x3", "y3"};
constexpr const char* result_names[] = {"radius", "center_x", "center_y", "diameter"};
constexpr frontend::Family family = {
    6, value_names, 4, result_names, frontend::circxy_result_text, frontend::circxy_decimals, solve};

constexpr frontend::Usage usage = {
    .name = name,
    .purpose =
        "Asks for the x and the y coordinate of three points and prints the radius\n"
        "and the centre of the circle through them, to four decimals.\n",
    .success = "the circle was printed",
    .failure = "no circle through the points, a file not read, output lost, or no drawing written",
    .family = &family,
};

}  // namespace

int main(int argc, char** argv) {
    int status = frontend::exit_success;
    frontend::Request request;
    frontend::Drawing drawing;
    if (!frontend::start_run(argc, argv, usage, "coordinates of points", request, drawing, status))
        return status;
    if (request.batch) return frontend::run_batch(usage, request);

    // The defaults lie symmetrically about x = 1, so the default circle's
    // centre is on that line.
    const bool given = request.value_count > 0;
    const double* v = request.values;
    double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3], x3 = v[4], y3 = v[5];
    if (!given) {
        console::vin("point 1 - x", &x1, "lf", 3.121, "");
        console::vin("point 1 - y", &y1, "lf", 4.121, "");
        console::vin("point 2 - x", &x2, "lf", 1.0, "");
        console::vin("point 2 - y", &y2, "lf", 5.0, "");
        console::vin("point 3 - x", &x3, "lf", -1.121, "");
        console::vin("point 3 - y", &y3, "lf", 4.121, "");
    }

    double cx = 0.0, cy = 0.0, r = 0.0;
    const geometry::CircleStatus circle = geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r);
    const bool found = circle == geometry::CircleStatus::found;
    const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    frontend::FigureTexts texts;
    const drawing::Figure figure = frontend::points_figure(xs, ys, circle, cx, cy, r, texts);
    if (given) {
        frontend::Answer given_answer;
        answer(circle, cx, cy, r, given_answer);
        status = frontend::finish(name, frontend::write_given(usage, request, given_answer));
        if (!frontend::end_drawing(name, drawing, figure)) status = frontend::exit_failure;
        return status;
    }
    if (!found) {
        status = frontend::finish(name, frontend::exit_failure);  // the dialogue first
        std::fprintf(stderr, "%s\n", frontend::no_circle_message(circle));
        frontend::end_drawing(name, drawing, figure);
        return status;
    }
    std::printf("\n%s\n%s\n", texts.results[0], texts.results[1]);  // the lines the figure shows
    status = frontend::finish(name, frontend::exit_success);
    if (!frontend::end_drawing(name, drawing, figure)) status = frontend::exit_failure;
    return status;
}
