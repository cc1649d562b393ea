// circlen: the circle through three points, from the three distances
// between them.
//
// Asks for the lengths 1-2, 1-3 and 2-3 (Enter keeps the default in
// brackets), asks again for all three while they form no triangle, and
// prints the radius and the diameter of the circle through the corners.
// Both are printed as numbers, so lengths whose circle is wider than the
// largest double, about 1.8e308 (1.7e308 three times), are refused like
// lengths that form no triangle. Exit status 0; 1, and one line on standard
// error, when the output is lost; 2 for a command line other than --help or
// --version.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "console/console.hpp"
#include "geometry/geometry.hpp"
#include "programs/frontend/command_line.hpp"
#include "programs/frontend/finish.hpp"

namespace {

constexpr const char* name = "circlen";

constexpr frontend::Usage usage = {
    name,
    "Asks for the three distances between three points (length 1-2, 1-3 and\n"
    "2-3) and prints the radius and the diameter of the circle through them, to\n"
    "six decimals. Lengths that form no triangle are refused, and all three are\n"
    "asked for again.\n",
    "the circle was printed",
    "the output was lost",
};

// The three lengths, asked anew in every cycle.
double length12 = 0.0;
double length13 = 0.0;
double length23 = 0.0;

void ask_lengths() {
    console::vin("length 1-2", &length12, "lf", 2.0, "");
    console::vin("length 1-3", &length13, "lf", 1.1, "");
    console::vin("length 2-3", &length23, "lf", 1.1, "");
}

// Makes length 1-2 the largest by exchanges, as the numbering of the points
// does not matter: 3, 5, 5 becomes 5, 3, 5.
void largest_first() {
    const double m = std::max({length12, length13, length23});
    if (m == length13) {
        length13 = length12;
        length12 = m;
    }
    if (m == length23) {
        length23 = length12;
        length12 = m;
    }
}

}  // namespace

int main(int argc, char** argv) {
    int status = frontend::exit_success;
    if (frontend::answer_command_line(argc, argv, usage, status)) return frontend::finish(name, status);

    console::scrinit();
    std::puts("CIRCLE THROUGH THREE POINTS\n");
    std::puts("Number the three points 1-3 (in any order).");
    std::puts("Enter lengths between points as specified below:\n");

    // The defaults form a triangle (1.1 + 1.1 > 2), so a cycle of defaults,
    // the end of input included, always ends the loop.
    double radius = 0.0;
    for (;;) {
        ask_lengths();
        largest_first();
        // circr decides the triangle exactly, so a needle whose short side
        // lies below the long sides' last unit is a triangle; lengths that are
        // not finite are refused. So is a triangle whose diameter lies beyond
        // the doubles: the result must print as a number.
        if (geometry::circr(length12, length13, length23, radius) == 1 && std::isfinite(2.0 * radius)) break;
        std::puts("NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS");
    }
    std::printf("RADIUS = %lf\n", radius);
    std::printf("DIAMETER = %lf\n", 2.0 * radius);
    return frontend::finish(name, frontend::exit_success);
}
