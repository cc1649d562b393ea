// circlen: the circle through three points, from the three distances
// between them.
//
// Asks for the lengths 1-2, 1-3 and 2-3 (Enter keeps the default in
// brackets), asks again for all three while they form no triangle, and
// prints the radius and the diameter of the circle through the corners.
// Both are printed as numbers, so lengths whose circle is wider than the
// largest double, about 1.8e308 (1.7e308 three times), are refused like
// lengths that form no triangle. Or takes the three lengths from its command
// line, or sets of three from files, one a line (--batch), refusing each set
// that forms no triangle, and writes the results as the dialogue prints them
// or as records (--format). Exit status 0; 1, and one line on standard
// error, when the output is lost, when the input ended after a refusal (the
// result printed is then the defaults', not the lengths given) or when
// lengths given or a set were refused; 2 for a command line the program
// does not take; 3 when lines of the files are not sets. With --drawing FILE, the accepted
// triangle and its circle are also drawn in FILE (SVG or DXF), which is
// created before the first prompt.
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

constexpr const char* name = "circlen";

// The result of a set, for lengths given on the command line and for files
// of sets.
void solve(const double* v, frontend::Answer& a) {
    a = frontend::Answer{};
    double r = 0.0;
    a.found = frontend::circlen_radius(v[0], v[1], v[2], r);
    a.status = a.found ? "ok" : "refused";
    a.message = a.found ? "" : frontend::circlen_refusal;
    a.results[0] = r;
    a.results[1] = 2.0 * r;
    a.shown[0] = a.shown[1] = a.found;
}

constexpr const char* value_names[] = {"l12", "l13", "l23"};
constexpr const char* result_names[] = {"radius", "diameter"};
constexpr frontend::Family family = {
    3, value_names, 2, result_names, frontend::circlen_result_text, frontend::circlen_decimals, solve};

constexpr frontend::Usage usage = {
    .name = name,
    .purpose =
        "Asks for the three distances between three points and prints the radius and\n"
        "the diameter of the circle through them; asks again for lengths that form no\n"
        "triangle.\n",
    .success = "the circle was printed",
    .failure = "lengths refused, a file not read, output lost, or no drawing written",
    .family = &family,
};

// The three lengths, asked anew in every cycle.
double length12 = 0.0;
double length13 = 0.0;
double length23 = 0.0;

// Asks for one length; gives whether it took its default at the end of
// input, as the console tells (a last line typed without a line end is a
// value like any other).
bool ask(const char* label, double& length, double fallback) {
    console::Answer answer = console::Answer::typed;
    console::vin(label, &length, "lf", fallback, "", answer);
    return answer == console::Answer::at_end;
}

// Asks for the three lengths; gives how many of them took their defaults at
// the end of input.
int ask_lengths() {
    int defaulted = ask("length 1-2", length12, 2.0) ? 1 : 0;
    defaulted += ask("length 1-3", length13, 1.1) ? 1 : 0;
    defaulted += ask("length 2-3", length23, 1.1) ? 1 : 0;
    return defaulted;
}

}  // namespace

int main(int argc, char** argv) {
    int status = frontend::exit_success;
    frontend::Request request;
    frontend::Drawing drawing;
    if (!frontend::start_run(argc, argv, usage, "lengths between points", request, drawing, status))
        return status;
    if (request.batch) return frontend::run_batch(usage, request);

    double radius = 0.0;
    if (request.value_count > 0) {
        length12 = request.values[0];
        length13 = request.values[1];
        length23 = request.values[2];
        frontend::Answer a;
        solve(request.values, a);
        radius = a.results[0];
        status = frontend::finish(name, frontend::write_given(usage, request, a));
        if (!a.found) return status;
    } else {
        // The defaults form a triangle (1.1 + 1.1 > 2), so a cycle of
        // defaults, the end of input included, always ends the loop.
        bool refused = false;
        int defaulted = 0;  // the prompts of the last cycle that took their defaults at the end of input
        for (;;) {
            defaulted = ask_lengths();
            if (frontend::circlen_radius(length12, length13, length23, radius)) break;
            std::puts(frontend::circlen_refusal);
            refused = true;
        }
        char lines[2][frontend::result_line_room];
        frontend::circlen_result_lines(radius, lines);
        std::printf("%s\n%s\n", lines[0], lines[1]);
        status = frontend::finish(name, frontend::exit_success);
        // A result printed after the lengths given were refused and the input
        // ended is not for those lengths: a script must not take it for theirs.
        if (refused && defaulted > 0) {
            if (status == frontend::exit_success) {
                std::fprintf(stderr, "%s: the lengths given were refused; the result is for %s\n", name,
                             defaulted == 3 ? "the default lengths" : "lengths the defaults completed");
            }
            status = frontend::exit_failure;
        }
    }
    if (drawing.path != nullptr) {
        // The accepted triangle, in the dialogue's numbering.
        frontend::FigureTexts texts;
        const drawing::Figure figure = frontend::lengths_figure(length12, length13, length23, radius, texts);
        if (!frontend::end_drawing(name, drawing, figure)) status = frontend::exit_failure;
    }
    return status;
}
