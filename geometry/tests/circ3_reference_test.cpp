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

namespace {

__extension__ typedef __float128 quad;
__extension__ typedef __int128 wide;

struct Exact {
    quad cx, cy, r;
};

quad quad_sqrt(quad v) {
    quad x = std::sqrt(static_cast<double>(v));
    for (int i = 0; i < 3; ++i) x = (x + v / x) / 2;
    return x;
}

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

quad quad_abs(quad v) { return v < 0 ? -v : v; }

// How checks went, for the report at the end of each family.
struct Tally {
    int digits = 0;     // four printed decimals compared
    int ulp_only = 0;   // values too large for a double to carry four decimals
    int ambiguous = 0;  // exact value within a few units of a rounding boundary
};

// The value printed with "%.4lf" must be the exact value rounded to four
// decimals; where the double's own spacing is coarser than that, the double
// must be the exact value to within one unit in its last place.
void expect_printed(double got, quad exact, const char* what, const std::string& where, Tally& tally) {
    const double spacing = std::nextafter(std::fabs(got), INFINITY) - std::fabs(got);
    ASSERT_LE(quad_abs(quad(got) - exact), quad(spacing)) << what << " " << where;
    if (spacing > 1e-5) {
        ++tally.ulp_only;
        return;
    }
    const quad scaled = quad_abs(exact) * 10000;
    wide units = static_cast<wide>(scaled);
    const quad fraction = scaled - quad(units);
    if (quad_abs(fraction - quad(0.5)) < quad(spacing * 10000)) {
        ++tally.ambiguous;
        return;
    }
    if (fraction > quad(0.5)) ++units;
    const long long whole = static_cast<long long>(units / 10000);
    const int decimals = static_cast<int>(units % 10000);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s%lld.%04d", exact < 0 && units != 0 ? "-" : "", whole, decimals);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.4lf", got);
    const std::string p = printed;
    if (units == 0 && p == "-0.0000") {
        ++tally.digits;
        return;
    }
    EXPECT_EQ(p, expected) << what << " " << where;
    ++tally.digits;
}

void expect_exact(double x1, double y1, double x2, double y2, double x3, double y3, Tally& tally) {
    char where[256];
    std::snprintf(where, sizeof where, "(%.17g, %.17g), (%.17g, %.17g), (%.17g, %.17g)", x1, y1, x2, y2, x3, y3);
    double cx, cy, r;
    ASSERT_EQ(geometry::circ3(x1, y1, x2, y2, x3, y3, cx, cy, r), geometry::Circle::found) << where;
    const Exact e = exact_circle(x1, y1, x2, y2, x3, y3);
    expect_printed(r, e.r, "radius", where, tally);
    expect_printed(cx, e.cx, "centre x", where, tally);
    expect_printed(cy, e.cy, "centre y", where, tally);
}

void report(const char* family, const Tally& t) {
    std::printf("%s: %d values checked to the fourth decimal, %d to the last unit, %d at a boundary\n", family,
                t.digits, t.ulp_only, t.ambiguous);
    EXPECT_GT(t.digits, 0);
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
