#include "intervals.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry::detail {

namespace {

// The exponent of half a unit in x's last place: x = f·2^e with f in
// [0.5, 1) has its last place at 2^(e-53), so half of it is 2^(e-54);
// never below half the smallest subnormal.
int half_unit_exponent(double x) {
    if (x == 0.0) return lowest_half_unit;
    int e = 0;
    std::frexp(x, &e);
    return e - 54 > lowest_half_unit ? e - 54 : lowest_half_unit;
}

// |a - b| <= 2^ha + 2^hb, exactly. Values far apart are told by their
// difference in doubles, off by at most 2^-53 of itself (or infinite), against
// twice the half units (each at least the smallest subnormal).
bool within(double a_value, const Exact<1>& a, int ha, double b_value, const Exact<1>& b, int hb) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double reach_estimate = std::fmax(std::ldexp(1.0, ha), tiny) + std::fmax(std::ldexp(1.0, hb), tiny);
    if (std::fabs(a_value - b_value) > 2.0 * reach_estimate) return false;
    Exact<1> gap;
    subtract(a, b, gap);
    if (sign(gap) < 0) negate(gap);
    Exact<1> reach;
    Exact<1> other;
    assign_power_of_two(reach, ha);
    assign_power_of_two(other, hb);
    add(reach, other, reach);
    subtract(reach, gap, reach);
    return sign(reach) >= 0;
}

// The moves of the six coordinates, in the order x1, x2, x3, y1, y2, y3, and
// the products of two moves that the area holds, each with its sign:
// moving x_i by a_i and y_i by b_i changes the area by
//   a1 (y2 - y3) + a2 (y3 - y1) + a3 (y1 - y2)
//   + b1 (x3 - x2) + b2 (x1 - x3) + b3 (x2 - x1)
//   + a1 b2 - a2 b1 + a2 b3 - a3 b2 + a3 b1 - a1 b3,
// which is the area of the moved points, x1 y2 - x2 y1 + x2 y3 - x3 y2 +
// x3 y1 - x1 y3, less that of the stored ones.
struct MovePair {
    int a;  // the move of x_(a+1): index 0 to 2
    int b;  // the move of y_(b+1): index 3 to 5
    double sign;
};
constexpr MovePair move_pairs[6] = {{0, 4, 1.0},  {1, 3, -1.0}, {1, 5, 1.0},
                                    {2, 4, -1.0}, {2, 3, 1.0},  {0, 5, -1.0}};

// The bound below, estimated in doubles: when the area exceeds every
// change the moves can make by more than the estimate's own errors, the
// points are certainly not on one line. The area's approximation is off by
// less than 2^-51 of itself; each side component, rounded once, by 2^-53;
// each product and sum by 2^-53 of itself; and a product that underflows by
// 2^-1074. The relative slack of 2^-45 and the absolute one of 2^-1060
// cover them all. Half units below the normal doubles are taken as 2^-1022,
// which only makes the bound larger.
bool clearly_off_the_line(const StoredPoint (&p)[3], const Exact<2>& area) {
    const Approximation a = approximate(area);
    const double magnitude = std::fabs(std::ldexp(a.mantissa, a.exponent));
    if (!std::isnormal(magnitude)) return false;
    // Each half unit as a double, rounded up to the smallest normal double
    // where it is smaller: a larger bound is still a bound.
    double move[6];
    for (int i = 0; i < 3; ++i) {
        move[i] = std::ldexp(1.0, std::max(p[i].x_half_unit, -1022));
        move[i + 3] = std::ldexp(1.0, std::max(p[i].y_half_unit, -1022));
    }
    double bound = 0.0;
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        bound += std::fabs(next.y_value - after.y_value) * move[i];
        bound += std::fabs(after.x_value - next.x_value) * move[i + 3];
    }
    for (const MovePair& m : move_pairs) bound += move[m.a] * move[m.b];
    if (!std::isfinite(bound)) return false;
    return magnitude * (1.0 - 0x1p-45) > bound * (1.0 + 0x1p-45) + 0x1p-1060;
}

}  // namespace

void store(double x, double y, StoredPoint& p) {
    p.x_value = x;
    p.y_value = y;
    assign(p.x, x);
    assign(p.y, y);
    p.x_half_unit = half_unit_exponent(x);
    p.y_half_unit = half_unit_exponent(y);
}

bool may_coincide(const StoredPoint& a, const StoredPoint& b) {
    return within(a.x_value, a.x, a.x_half_unit, b.x_value, b.x, b.x_half_unit) &&
           within(a.y_value, a.y, a.y_half_unit, b.y_value, b.y, b.y_half_unit);
}

bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area) {
    const int area_sign = sign(area);
    if (area_sign == 0) return true;
    if (clearly_off_the_line(p, area)) return false;

    // Each single move at its largest, +2^h: the side component times 2^h.
    int half_unit[6];
    Exact<2> linear[6];
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        half_unit[i] = p[i].x_half_unit;
        half_unit[i + 3] = p[i].y_half_unit;
        Exact<1> side;
        Exact<1> move;
        subtract(next.y, after.y, side);
        assign_power_of_two(move, half_unit[i]);
        multiply(side, move, linear[i]);
        subtract(after.x, next.x, side);
        assign_power_of_two(move, half_unit[i + 3]);
        multiply(side, move, linear[i + 3]);
    }
    Exact<2> pair[6];
    for (int k = 0; k < 6; ++k)
        assign_power_of_two(pair[k], half_unit[move_pairs[k].a] + half_unit[move_pairs[k].b]);

    // Far from the line: no moves can change the area by more than the sum
    // of the terms' magnitudes, and the area's sign holds over the intervals.
    Exact<2> bound;
    assign_zero(bound);
    for (const Exact<2>& term : linear) add(bound, term, bound, sign(term) < 0 ? -1.0 : 1.0);
    for (const Exact<2>& term : pair) add(bound, term, bound);
    Exact<2> margin;
    add(area, bound, margin, -area_sign);  // area_sign · (|area| - bound)
    if (sign(margin) == area_sign) return false;

    // Near it: the area is affine in each coordinate, so over the intervals
    // its extremes lie at their corners, where each move is +2^h or -2^h. The
    // points can be put on one line when some corner's area is zero or has
    // the other sign.
    for (int corner = 0; corner < 64; ++corner) {
        auto move_sign = [&](int i) { return (corner >> i & 1) != 0 ? -1.0 : 1.0; };
        Exact<2> moved;
        copy(area, moved);
        for (int i = 0; i < 6; ++i) add(moved, linear[i], moved, move_sign(i));
        for (int k = 0; k < 6; ++k) {
            const MovePair& m = move_pairs[k];
            add(moved, pair[k], moved, m.sign * move_sign(m.a) * move_sign(m.b));
        }
        if (sign(moved) != area_sign) return true;
    }
    return false;
}

}  // namespace geometry::detail
