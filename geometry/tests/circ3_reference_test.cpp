// circ3 against the exact reference, over families of points aimed at the
// hard places: exact zeros and ties, points a few units in the last place
// apart, both sides of the coincide and collinear decisions, thin
// triangles, and magnitudes from 1e-300 to 1e300, mixed in one set. Each set
// is given in all six orders, which must give the same bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "circle_reference.hpp"
#include "geometry/geometry.hpp"

namespace {

using geometry::CircleStatus;

struct Point {
    double x, y;
};

// How a family's sets came out, for its report.
struct Tally {
    int sets = 0;
    int found = 0;
    int coincide = 0;
    int collinear = 0;
    int out_of_range = 0;
};

std::string describe(const std::array<Point, 3>& p) {
    char text[200];
    std::snprintf(text, sizeof text, "(%a, %a), (%a, %a), (%a, %a)", p[0].x, p[0].y, p[1].x, p[1].y, p[2].x,
                  p[2].y);
    return text;
}

// The same double, to the sign of zero.
void expect_same(double got, double want, const char* what, const std::string& where) {
    EXPECT_TRUE(got == want && std::signbit(got) == std::signbit(want))
        << what << " of " << where << ": got " << got << " (" << std::hexfloat << got << "), want " << want
        << " (" << want << ")" << std::defaultfloat;
}

void check(std::array<Point, 3> p, Tally& tally) {
    const auto e = geometry::testing::expected_circle(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    ++tally.sets;
    switch (e.status) {
        case CircleStatus::found: ++tally.found; break;
        case CircleStatus::coincide: ++tally.coincide; break;
        case CircleStatus::collinear: ++tally.collinear; break;
        case CircleStatus::out_of_range:
        case CircleStatus::too_large: ++tally.out_of_range; break;
    }
    std::array<int, 3> order{0, 1, 2};
    do {
        const Point a = p[order[0]], b = p[order[1]], c = p[order[2]];
        const std::string where = describe({a, b, c});
        double cx = 7, cy = 7, r = 7;
        const CircleStatus status = geometry::circ3(a.x, a.y, b.x, b.y, c.x, c.y, cx, cy, r);
        EXPECT_EQ(static_cast<int>(status), static_cast<int>(e.status)) << where;
        expect_same(cx, e.cx, "centre x", where);
        expect_same(cy, e.cy, "centre y", where);
        expect_same(r, e.r, "radius", where);
    } while (std::next_permutation(order.begin(), order.end()));
}

void report(const char* family, const Tally& t) {
    std::printf("%s: %d sets: %d circles, %d coincide, %d collinear, %d out of range or too large\n", family,
                t.sets, t.found, t.coincide, t.collinear, t.out_of_range);
}

class Circ3Reference : public ::testing::Test {
protected:
    std::mt19937_64 random{20261222};
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }
    long long whole(long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(random);
    }
    // x moved by k units in its last place.
    static double ulps(double x, int k) {
        for (; k > 0; --k) x = std::nextafter(x, INFINITY);
        for (; k < 0; ++k) x = std::nextafter(x, -INFINITY);
        return x;
    }
};

// Coordinates as typed: three decimals up to ±10000.
TEST_F(Circ3Reference, TypedDecimals) {
    Tally tally;
    auto typed = [&] { return static_cast<double>(whole(-10000000, 10000000)) / 1000; };
    for (int i = 0; i < 300; ++i)
        check({{{typed(), typed()}, {typed(), typed()}, {typed(), typed()}}}, tally);
    report("typed decimals", tally);
    EXPECT_EQ(tally.found, tally.sets);
}

// National-grid points a few metres apart, to the millimetre.
TEST_F(Circ3Reference, NationalGrid) {
    Tally tally;
    auto east = [&] { return 500000 + static_cast<double>(whole(0, 30000)) / 1000; };
    auto north = [&] { return 5000000 + static_cast<double>(whole(0, 30000)) / 1000; };
    check({{{500000.123, 5000000.456}, {500010.5, 5000003.25}, {500020.75, 5000000.125}}}, tally);
    for (int i = 0; i < 200; ++i) check({{{east(), north()}, {east(), north()}, {east(), north()}}}, tally);
    report("national grid", tally);
}

// Sets symmetric about a vertical or horizontal line: the centre lies on it
// exactly, 0 included, and prints without a minus sign.
TEST_F(Circ3Reference, SymmetricSetsHaveExactCentres) {
    Tally tally;
    for (int i = 0; i < 200; ++i) {
        const double axis = i % 2 == 0 ? 0.0 : static_cast<double>(whole(-64, 64)) / 8;
        const double half = static_cast<double>(whole(1, 80000)) / 16;
        const double y = static_cast<double>(whole(-10000, 10000)) / 100;
        const double apex = static_cast<double>(whole(-10000, 10000)) / 10;
        check({{{axis - half, y}, {axis + half, y}, {axis, apex}}}, tally);
        check({{{y, axis - half}, {y, axis + half}, {apex, axis}}}, tally);
    }
    check({{{0, 2.4}, {1, 0.7}, {-1, 0.7}}}, tally);
    report("symmetric", tally);
}

// Centres and radii that are exact ties between two doubles, which go to
// the even one: a centre at 1 + 2^-53, between 1 and 1 + 2^-52; the radius
// of a right triangle whose hypotenuse is an odd whole number of 54 bits.
TEST_F(Circ3Reference, TiesGoToEven) {
    Tally tally;
    for (int i = 0; i < 50; ++i) {
        const double x3 = static_cast<double>(whole(-1000, 1000)) / 7,
                     y3 = static_cast<double>(whole(1, 1000));
        check({{{0.5, 0}, {1.5 + 0x1p-52, 0}, {x3, y3}}}, tally);
        check({{{0, 0.5}, {0, 1.5 + 0x1p-52}, {y3, x3}}}, tally);
    }
    // m² + n² with m = 94906266 and n = 8447 + 2k is odd and above 2^53,
    // while both legs stay below it.
    for (long long k = 0; k < 50; ++k) {
        const long long m = 94906266, n = 8447 + 2 * k;
        const double a = static_cast<double>(m * m - n * n), b = static_cast<double>(2 * m * n);
        check({{{0, 0}, {2 * a, 0}, {0, 2 * b}}}, tally);
    }
    report("ties", tally);
}

// Centres and radii within 2^-100 of a midpoint between two doubles, most
// of them just below a power of two, where the gap to the neighbour below
// is half the gap above: an allowance for the rounding that takes the gap
// above on both sides settles these wrongly. Found among powers of two and
// their neighbours (quick_cases.hpp, family 4), where about one set in
// 500,000 lands this close; the value named is the one at stake.
TEST_F(Circ3Reference, NearTies) {
    struct NearTie {
        std::array<Point, 3> p;
        double want;  // the output that lies near the midpoint
    };
    // clang-format off
    const NearTie cases[] = {
        {{{{0x1.ffffffffffffep+0, -0x1.fffffffffffffp-1}, {0x1p+1, 0x1.fffffffffffffp-1},
           {0x1.0000000000001p+0, 0x1p+1}}}, 0x1.fffffffffffffp-52},  // cy
        {{{{0x1.fffffffffffffp+2, 0x1.ffffffffffffep-2}, {0x1p+2, 0x1.0000000000001p-1},
           {-0x1.0000000000002p+3, 0x1.0000000000001p-1}}}, 0x1.fffffffffffffp+56},  // r
        {{{{0x1.ffffffffffffep+2, 0x1p+1}, {0x1.0000000000001p+1, -0x1.fffffffffffffp-1},
           {-0x1.ffffffffffffep+1, 0x1.0000000000002p+1}}}, 0x1.fffffffffffffp+0},  // cx
        {{{{0x1p-3, 0x1.fffffffffffffp-3}, {-0x1p+0, -0x1p-1}, {0x1p-1, -0x1.0000000000002p-1}}},
         -0x1.fffffffffffffp-3},  // cx
        {{{{-0x1p-1, 0x1.0000000000001p-2}, {-0x1.fffffffffffffp-4, -0x1p-1},
           {0x1.fffffffffffffp-3, 0x1.0000000000002p-2}}}, -0x1.fffffffffffffp-4},  // cx
        {{{{0x1.0000000000001p-1, 0x1p-1}, {-0x1.0000000000001p-1, -0x1.fffffffffffffp-2},
           {0x1.fffffffffffffp-3, -0x1.0000000000001p-1}}}, 0x1.fffffffffffffp-4},  // cy
        {{{{0x1.fffffffffffffp-1, -0x1.fffffffffffffp+1}, {-0x1.0000000000002p+0, 0x1.fffffffffffffp+0},
           {0x1.0000000000001p+0, 0x1.ffffffffffffep+0}}}, -0x1.fffffffffffffp-1},  // cy
        {{{{0x1.0000000000001p-1, 0x1.ffffffffffffep-2}, {-0x1.fffffffffffffp+1, -0x1.ffffffffffffep-1},
           {-0x1p+0, -0x1p+0}}}, 0x1.fffffffffffffp+0},  // cy
    };
    // clang-format on
    Tally tally;
    for (const NearTie& c : cases) {
        check(c.p, tally);
        const auto e =
            geometry::testing::expected_circle(c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
        EXPECT_TRUE(e.cx == c.want || e.cy == c.want || e.r == c.want) << describe(c.p);
    }
    report("near ties", tally);
    EXPECT_EQ(tally.found, tally.sets);
}

// Points a few units in the last place apart in x, in y or both, around
// magnitudes from subnormal to huge: both sides of the coincide decision.
TEST_F(Circ3Reference, PointsUnitsInTheLastPlaceApart) {
    Tally tally;
    const double bases[] = {0.0, 0x1p-1074, 1e-310, 0x1p-1022,   1e-5, 0.1,
                            1.0, 3.0,       1024.0, 5000000.456, 1e16, 1e300};
    for (double bx : bases) {
        for (double by : {0.0, 1.0, 7.25e10}) {
            for (int dx = -3; dx <= 3; ++dx) {
                for (int dy = 0; dy <= 2; ++dy) {
                    const Point a{bx, by}, b{ulps(bx, dx), ulps(by, dy)};
                    check({{a, b, {bx + 1, by - 2}}}, tally);
                }
            }
        }
    }
    report("units apart", tally);
    EXPECT_GT(tally.coincide, 0);
    EXPECT_GT(tally.found, 0);
}

// The third point near the line through the first two, moved off it by a
// few units in its last place, along lines of every slope: both sides of
// the collinear decision.
TEST_F(Circ3Reference, NearlyCollinearPoints) {
    Tally tally;
    for (int i = 0; i < 150; ++i) {
        const double scale = std::pow(10.0, static_cast<double>(whole(-3, 8)));
        const Point a{scale * (unit() - 0.5), scale * (unit() - 0.5)};
        const Point b{a.x + scale * (unit() - 0.5), a.y + scale * (unit() - 0.5)};
        const double t = i % 3 == 0 ? 0.5 : i % 3 == 1 ? 2.0 : unit() * 3 - 1;
        const Point on{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        for (int k : {-6, -2, -1, 0, 1, 2, 6, 40}) {
            check({{a, b, {on.x, ulps(on.y, k)}}}, tally);
        }
    }
    // Lines through the origin and far out on them.
    for (int k = -8; k <= 8; ++k) {
        check({{{-1, 1}, {1, -1}, {0, 0x1p-52 + k * 0x1p-104}}}, tally);
        check({{{1e15, 1e15}, {2e15, 2e15}, {ulps(-3e15, k), -3e15}}}, tally);
    }
    report("nearly collinear", tally);
    EXPECT_GT(tally.collinear, 0);
    EXPECT_GT(tally.found, 0);
}

// Thin triangles: the middle point lifted off the chord of the other two by
// 1e-15 to 1e-3 of the chord's length.
TEST_F(Circ3Reference, ThinTriangles) {
    Tally tally;
    for (int i = 0; i < 300; ++i) {
        const double length = std::pow(10.0, -1 + 4 * unit());
        const double angle = 6.283185307179586 * unit();
        const double lift = length * std::pow(10.0, -15 + 12 * unit()) * (unit() < 0.5 ? -1 : 1);
        const double along = 0.05 + 0.9 * unit();
        const Point a{1000 * (unit() - 0.5), 1000 * (unit() - 0.5)};
        const double dx = length * std::cos(angle), dy = length * std::sin(angle);
        const Point b{a.x + along * dx - lift * std::sin(angle), a.y + along * dy + lift * std::cos(angle)};
        check({{a, b, {a.x + dx, a.y + dy}}}, tally);
    }
    report("thin", tally);
}

// One triangle shape at magnitudes from 1e-300 to 1e300, and sets whose
// coordinates mix magnitudes far apart: 1e21 with 1e-10, 1e300 with
// 1e-300, subnormals with ones.
TEST_F(Circ3Reference, MagnitudesNearAndFar) {
    Tally tally;
    for (int e = -300; e <= 300; e += 20) {
        const double s = std::pow(10.0, e);
        check({{{3.121 * s, 4.121 * s}, {1 * s, 5 * s}, {-1.121 * s, 4.121 * s}}}, tally);
        check({{{0, 0}, {s, 1e-6 * s}, {2 * s, 0}}}, tally);
    }
    const double magnitudes[] = {1e-300, 1e-10, 1e-3, 1.0, 1e21, 1e150, 1e300, 0x1p-1074, 5e-320};
    for (int i = 0; i < 300; ++i) {
        auto coordinate = [&] {
            const double m = magnitudes[whole(0, std::size(magnitudes) - 1)];
            return m * (1 + unit()) * (unit() < 0.5 ? -1 : 1);
        };
        check({{{coordinate(), coordinate()}, {coordinate(), coordinate()}, {coordinate(), coordinate()}}},
              tally);
    }
    // Sets of one magnitude are solved in a unit of a power of two: results
    // that would be subnormal or beyond the doubles once scaled back are
    // left to the points as they are.
    const double t = 0x1p-1000, a = 1.5 * t;
    check({{{-a, t}, {std::nextafter(a, 1.0), t}, {t, 3 * t}}}, tally);  // cx = 2^-1053 exactly
    check({{{-a, t}, {std::nextafter(a, 1.0), t}, {3 * t, 5 * t}}}, tally);
    check({{{-1e308, 1e300}, {1e308, 1e300}, {1e307, 1.0001e300}}}, tally);  // too large
    check({{{-1e308, 1e307}, {1e308, 1e307}, {1e307, 1.5e307}}}, tally);
    check({{{3.121e-300, 4.121e-300}, {1e-300, 5e-300}, {-1.121e-300, 4.121e-300}}}, tally);
    check({{{0, 1e20}, {0, 0.1}, {30000, 0.7}}}, tally);
    check({{{1e16, 0}, {0, 0}, {0, 1}}}, tally);
    check({{{0, 0}, {1, 0}, {0.5, 0x1p-52}}}, tally);
    check({{{-1e308, 0}, {1e308, 0}, {0, 1e293}}}, tally);
    check({{{1.7e308, -1.7e308}, {-1.7e308, 1.7e308}, {1.7e308, 1.7e308}}}, tally);
    report("magnitudes", tally);
    EXPECT_GT(tally.out_of_range, 0);
}

}  // namespace
