#include "intervals.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>

namespace geometry::detail {

namespace {

// 2^k for k from -1074 to 1023, from its encoding (exact); below -1074 the
// smallest subnormal, 2^-1074, which is larger: a larger reach is still a
// bound on the moves.
double power_at_least(int k) {
    assert(k <= 1023);
    if (k >= -1022) return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
    if (k >= -1074) return std::bit_cast<double>(std::uint64_t{1} << (k + 1074));
    return std::numeric_limits<double>::denorm_min();
}

// 2^k where it is a double (k >= -1074), else 0: a move that stays inside
// the interval, for a witness that the points may lie on one line.
double power_at_most(int k) { return k >= -1074 ? power_at_least(k) : 0.0; }

// Whether [a - 2^ra.below, a + 2^ra.above] and the same for b overlap,
// exactly. With a <= b they do when b - a <= 2^ra.above + 2^rb.below. Values
// far apart are told by their difference in doubles, within 2^-53 of itself
// (or infinite), against twice an upper bound of the reaches.
bool overlap(double a, Reach ra, double b, Reach rb) {
    if (a > b) {
        std::swap(a, b);
        std::swap(ra, rb);
    }
    const double reach_estimate = power_at_least(ra.above) + power_at_least(rb.below);
    if (b - a > 2.0 * reach_estimate) return false;
    Exact<1> ea, eb, gap;
    assign(ea, a);
    assign(eb, b);
    subtract(eb, ea, gap);
    Exact<1> reach, other;
    assign_power_of_two(reach, ra.above);
    assign_power_of_two(other, rb.below);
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
// x3 y1 - x1 y3, less that of the stored ones. No move is squared, so the
// area is affine in each move alone.
struct MovePair {
    int a;  // the move of x_(a+1): index 0 to 2
    int b;  // the move of y_(b+1): index 3 to 5
    double sign;
};
constexpr MovePair move_pairs[6] = {{0, 4, 1.0},  {1, 3, -1.0}, {1, 5, 1.0},
                                    {2, 4, -1.0}, {2, 3, 1.0},  {0, 5, -1.0}};

// The six intervals in the order of the moves.
void reaches(const StoredPoint (&p)[3], Reach (&r)[6]) {
    for (int i = 0; i < 3; ++i) {
        r[i] = p[i].x;
        r[i + 3] = p[i].y;
    }
}

// The side components that multiply the moves, rounded to doubles (each
// within 2^-53 of itself).
void sides(const StoredPoint (&p)[3], double (&side)[6]) {
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        side[i] = next.y_value - after.y_value;
        side[i + 3] = after.x_value - next.x_value;
    }
}

}  // namespace

Reach reach_of(double x) {
    if (x == 0.0) return {lowest_half_unit, lowest_half_unit};
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int field = static_cast<int>(bits >> 52 & 0x7ffu);
    if (field == 0) return {lowest_half_unit, lowest_half_unit};  // subnormal: last place 2^-1074
    // |x| = 1.f·2^(field - 1023): its last place is 2^(field - 1075), half
    // of it 2^(field - 1076).
    const int half = field - 1076;
    const bool power_of_two = (bits & 0x000fffffffffffffu) == 0 && field >= 2;  // |x| >= 2^-1021
    if (!power_of_two) return {half, half};
    // The neighbour towards zero is half as far.
    return x > 0.0 ? Reach{half - 1, half} : Reach{half, half - 1};
}

void store(double x, double y, StoredPoint& p) {
    p.x_value = x;
    p.y_value = y;
    p.x = reach_of(x);
    p.y = reach_of(y);
}

bool may_coincide(const StoredPoint& a, const StoredPoint& b) {
    return overlap(a.x_value, a.x, b.x_value, b.x) && overlap(a.y_value, a.y, b.y_value, b.y);
}

// First the bound of all the moves can do, in doubles: |side_i|·M_i over
// the six moves and M_a·M_b over the six products, M being the larger reach
// of each interval, at least 2^-1022 (a larger bound is still a bound). The
// true sides are within 2^-53 of the rounded ones, the twelve products with
// powers of two exact (or off by 2^-1075 where they underflow, covered by
// tiny), and the eleven sums of nonnegative terms each round by 2^-53: the
// bound computed is at least the true one times (1 - 2^-53)^13 > 1 - 2^-49.
// Points whose area exceeds it by the factor 1 + 2^-45, and tiny, are not on
// one line.
//
// Then one corner of the intervals, each move towards the side that takes
// the area towards 0 (opposite to the sign of area·side), as a witness: when
// the area there has certainly the other sign, some choice between has area
// 0. Its terms are the area, six side·move products (each within 2^-53 of
// the true one by the side's rounding) and six products of moves (exact, or
// off by 2^-1075); their sum in doubles, thirteen roundings, is within
// 13·2^-53 T of the exact sum, T being the sum of the terms' magnitudes. So
// the error is below area.error + 2^-48 T + tiny.
int quick_collinear(const StoredPoint (&p)[3], const Bounded& area) {
    if (!certain_sign(area)) return 0;
    const double area_sign = area.hi > 0.0 ? 1.0 : -1.0;
    Reach r[6];
    reaches(p, r);
    double side[6];
    sides(p, side);

    double largest_move[6];
    for (int i = 0; i < 6; ++i) largest_move[i] = power_at_least(std::max({r[i].below, r[i].above, -1022}));
    double bound = 0.0;
    for (int i = 0; i < 6; ++i) bound += std::fabs(side[i]) * largest_move[i];
    for (const MovePair& m : move_pairs) bound += largest_move[m.a] * largest_move[m.b];
    if (std::isfinite(bound) && lowest_magnitude(area) > bound * (1.0 + 0x1p-45) + tiny) return -1;

    double move[6];
    for (int i = 0; i < 6; ++i) {
        const bool up = area_sign * side[i] <= 0.0;
        move[i] = up ? power_at_most(r[i].above) : -power_at_most(r[i].below);
    }
    double moved = area.hi + area.lo;
    double total = std::fabs(area.hi);
    for (int i = 0; i < 6; ++i) {
        const double term = side[i] * move[i];
        moved += term;
        total += std::fabs(term);
    }
    for (const MovePair& m : move_pairs) {
        const double term = m.sign * move[m.a] * move[m.b];
        moved += term;
        total += std::fabs(term);
    }
    if (std::isfinite(total) && area_sign * moved < -(area.error * bound_slack + 0x1p-48 * total + tiny))
        return 1;
    return 0;
}

bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area) {
    const int area_sign = sign(area);
    if (area_sign == 0) return true;

    // Each single move at its ends, +2^above and -2^below: the side
    // component times the power of two.
    Reach r[6];
    reaches(p, r);
    Exact<2> up[6], down[6];
    Exact<2> bound;
    assign_zero(bound);
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        Exact<1> a, b, side[2];
        assign(a, next.y_value);
        assign(b, after.y_value);
        subtract(a, b, side[0]);
        assign(a, after.x_value);
        assign(b, next.x_value);
        subtract(a, b, side[1]);
        for (int k = 0; k < 2; ++k) {
            const int j = i + 3 * k;
            Exact<1> move;
            assign_power_of_two(move, r[j].above);
            multiply(side[k], move, up[j]);
            assign_power_of_two(move, r[j].below);
            multiply(side[k], move, down[j]);
            const Exact<2>& larger = r[j].above >= r[j].below ? up[j] : down[j];
            add(bound, larger, bound, sign(larger) < 0 ? -1.0 : 1.0);
        }
    }
    for (const MovePair& m : move_pairs) {
        Exact<2> product;
        assign_power_of_two(product,
                            std::max(r[m.a].above, r[m.a].below) + std::max(r[m.b].above, r[m.b].below));
        add(bound, product, bound);
    }

    // Far from the line: no moves can change the area by more than the sum
    // of the terms' magnitudes, and the area's sign holds over the intervals.
    Exact<2> margin;
    add(area, bound, margin, -area_sign);  // area_sign · (|area| - bound)
    if (sign(margin) == area_sign) return false;

    // Near it: the area is affine in each move, so over the intervals its
    // extremes lie at their corners, where each move is +2^above or
    // -2^below. The points can be put on one line when some corner's area is
    // zero or has the other sign.
    for (int corner = 0; corner < 64; ++corner) {
        auto lowered = [&](int i) { return (corner >> i & 1) != 0; };
        auto exponent = [&](int i) { return lowered(i) ? r[i].below : r[i].above; };
        Exact<2> moved;
        copy(area, moved);
        for (int i = 0; i < 6; ++i) {
            if (lowered(i)) {
                subtract(moved, down[i], moved);
            } else {
                add(moved, up[i], moved);
            }
        }
        for (const MovePair& m : move_pairs) {
            Exact<2> product;
            assign_power_of_two(product, exponent(m.a) + exponent(m.b));
            const double s = m.sign * (lowered(m.a) ? -1.0 : 1.0) * (lowered(m.b) ? -1.0 : 1.0);
            add(moved, product, moved, s);
        }
        if (sign(moved) != area_sign) return true;
    }
    return false;
}

}  // namespace geometry::detail
