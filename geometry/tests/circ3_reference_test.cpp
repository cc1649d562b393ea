// The circles circ3 finds, checked digit by digit against the exact circle
// through the same stored points, computed independently in 113-bit
// arithmetic: with P3 as the origin instead of P1, by the closed formula
// instead of the construction, and the radius to P2 instead of to P1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "geometry/geometry.hpp"
#include "geometry/tests/printed.hpp"

namespace {

using geometry::testing::quad;
using geometry::testing::quad_sqrt;
using geometry::testing::report;
using geometry::testing::Tally;

struct Exact {
    quad cx, cy, r;
};

// Differences of doubles of like size and products of two such are exact in
// 113 bits; each further step rounds once, far below a double's last place.
Exact exact_circle(double x1, double y1, double x2, double y2, double x3, double y3) {
    const quad ax = quad(x1) - x3, ay = quad(y1) - y3;
    const quad bx = quad(x2) - x3, by = quad(y2) - y3;
    const quad d = 2 * (ax * by - ay * bx);
    const quad a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
    const quad ux = (by * a2 - ay * b2) / d;
    const quad uy = (ax * b2 - bx * a2) / d;
    const quad rx = ux - bx, ry = uy - by;
    return {x3 + ux, y3 + uy, quad_sqrt(rx * rx + ry * ry)};
}

void expect_exact(double x1, double y1, double x2, double y2, double x3, double y3, Tally& tally) {
    char where[256];
    std::snprintf(where, sizeof where, "(%.17g, %.17g), (%.17g, %.17g), (%.17g, %.17g)", x1, y1, x2, y2, x3, y3);
    double cx, cy, r;
    ASSERT_EQ(geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r), geometry::Circle::found) << where;
    const Exact e = exact_circle(x1, y1, x2, y2, x3, y3);
    geometry::testing::expect_printed(r, e.r, 4, std::string("radius of ") + where, tally);
    geometry::testing::expect_printed(cx, e.cx, 4, std::string("centre x of ") + where, tally);
    geometry::testing::expect_printed(cy, e.cy, 4, std::string("centre y of ") + where, tally);
}

// Typed decimals: coordinates with three decimals up to ±10000.
TEST(Circ3Reference, GeneralPoints) {
    std::mt19937_64 random(1);
    std::uniform_int_distribution<long> milli(-10000000, 10000000);
    auto typed = [&] { return static_cast<double>(milli(random)) / 1000; };
    Tally tally;
    for (int i = 0; i < 3000; ++i) expect_exact(typed(), typed(), typed(), typed(), typed(), typed(), tally);
    report("general", tally);
}

// National-grid coordinates, a few metres apart: eastings near 500000,
// northings near 5000000, to the millimetre.
TEST(Circ3Reference, NationalGridPoints) {
    Tally tally;
    // Printed 19.4515 when the construction multiplied whole coordinates.
    expect_exact(500000.123, 5000000.456, 500010.5, 5000003.25, 500020.75, 5000000.125, tally);
    std::mt19937_64 random(2);
    std::uniform_int_distribution<long> milli(0, 30000);
    auto east = [&] { return 500000 + static_cast<double>(milli(random)) / 1000; };
    auto north = [&] { return 5000000 + static_cast<double>(milli(random)) / 1000; };
    for (int i = 0; i < 3000; ++i) expect_exact(east(), north(), east(), north(), east(), north(), tally);
    report("national grid", tally);
}

// Thin triangles: the middle point lifted off the chord of the other two by
// 1e-9 to 1e-3 of the chord's length, anywhere along it.
TEST(Circ3Reference, ThinTriangles) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Tally tally;
    for (int i = 0; i < 3000; ++i) {
        const double length = std::pow(10.0, -1 + 4 * unit(random));
        const double angle = 6.283185307179586 * unit(random);
        const double lift = length * std::pow(10.0, -9 + 6 * unit(random)) * (unit(random) < 0.5 ? -1 : 1);
        const double along = 0.05 + 0.9 * unit(random);
        const double x1 = 1000 * (unit(random) - 0.5), y1 = 1000 * (unit(random) - 0.5);
        const double dx = length * std::cos(angle), dy = length * std::sin(angle);
        const double x3 = x1 + dx, y3 = y1 + dy;
        const double x2 = x1 + along * dx - lift * std::sin(angle);
        const double y2 = y1 + along * dy + lift * std::cos(angle);
        expect_exact(x1, y1, x2, y2, x3, y3, tally);
    }
    report("thin", tally);
}

}  // namespace
