#include "intervals.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace geometry::detail {

namespace {

// 2^k for k from -1074 to 1023, from its encoding (exact); below -1074 the
// smallest subnormal, 2^-1074, which is larger: a larger reach is still a
// bound on the moves.
double power_at_least(int k) {
    return k >= -1074 ? power_of_two(k) : std::numeric_limits<double>::denorm_min();
}

// 2^k where it is a double (k >= -1074), else 0: a move that stays inside
// the interval, for a witness that the points may lie on one line.
double power_at_most(int k) { return k >= -1074 ? power_at_least(k) : 0.0; }

}  // namespace

// With a <= b the intervals overlap when b - a <= 2^ra.above + 2^rb.below.
// may_coincide has told the values that far_apart tells; of the rest, those
// apart by more than twice an upper bound of the reaches are told by their
// difference in doubles, within 2^-53 of itself, and the others exactly.
bool overlap(double a, Reach ra, double b, Reach rb) {
    if (a == b) return true;
    if (a > b) {
        std::swap(a, b);
        std::swap(ra, rb);
    }
    const double reach_estimate = power_at_least(ra.above) + power_at_least(rb.below);
    if (b - a > 2.0 * reach_estimate) return false;  // b - a > reach_estimate, rounding allowed for
    Exact<1> ea, eb, gap;
    assign(a, ea);
    assign(b, eb);
    subtract(eb, ea, gap);
    Exact<1> span, other;  // the two reaches together, less the gap
    assign_power_of_two(ra.above, span);
    assign_power_of_two(rb.below, other);
    add(span, other, span);
    subtract(span, gap, span);
    return sign(span) >= 0;
}

namespace {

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
        r[i] = reach_of(p[i].x_value);
        r[i + 3] = reach_of(p[i].y_value);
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

// The area is affine in each move, so over the intervals the moves lower
// area_sign·area most at the corner where each move goes towards the side
// that lowers it (opposite to the sign of area·side), by its full reach
// that way; the products of two moves then add at most P = Σ M_a·M_b, M
// being the larger reach of each interval. With L the six linear terms at
// that corner and W the products of two moves there:
//   - area_sign·(area + L + W) < 0: that corner has the other sign, and
//     some choice between has area 0: the points may lie on one line;
//   - area_sign·(area + L) - P > 0: no corner, and so no choice inside the
//     intervals, reaches 0: they do not.
// In doubles: each side within 2^-53 of the true one (one rounding), each
// product with a power of two exact or off by 2^-1075 where it underflows,
// and a sum of thirteen terms within 13·2^-53·T of the exact one, T the sum
// of the terms' magnitudes (the area's included; T itself rounds by less
// than 2^-49 of itself). So each test allows area.error (enlarged, see
// bounded.hpp), 2^-48·T (corner_rounding) and tiny. A reach of 2^-1075 (0 and the
// subnormals), not a double, counts as 0 in the witness (a move that stays
// inside) and as 2^-1074 in the bound (one that reaches beyond). When the
// area's own sign is not certain (it may be 0), the corners lowest each
// way, certainly of opposite signs, show a zero between them.
namespace {

// The corner that lowers toward·area most, for toward = +1 or -1: the value
// of the area there with the moves inside the intervals (inside), its linear
// part with the moves at their reach beyond (linear_beyond), and T.
struct Corner {
    double inside;
    double linear_beyond;
    double total;
};

Corner lowest_corner(const Reach (&r)[6], const double (&side)[6], double value, double toward) {
    double inside[6];
    Corner c{value, value, std::fabs(value)};
    for (int i = 0; i < 6; ++i) {
        const bool up = toward * side[i] <= 0.0;
        const int reach = up ? r[i].above : r[i].below;
        inside[i] = up ? power_at_most(reach) : -power_at_most(reach);
        c.inside += side[i] * inside[i];
        const double term = side[i] * (up ? power_at_least(reach) : -power_at_least(reach));
        c.linear_beyond += term;
        c.total += std::fabs(term);
    }
    for (const MovePair& m : move_pairs) c.inside += m.sign * inside[m.a] * inside[m.b];
    return c;
}

// The sign of the sum of t[0, n) (n <= corner_sum_terms), exactly, from a
// few passes of the error-free cascade: after each, the last value's sign
// when it exceeds the others together (corner_sum_slack), 0 when they are
// all 0. Nothing when the passes do not tell it.
std::optional<int> sign_of_sum(double* t, int n) {
    assert(n >= 2 && n <= corner_sum_terms);
    for (int pass = 0; pass < 4; ++pass) {
        cascade(t, n);
        double rest = 0.0;
        for (int i = 0; i < n - 1; ++i) rest += std::fabs(t[i]);
        const double total = t[n - 1];
        if (rest == 0.0) return total > 0.0 ? 1 : total < 0.0 ? -1 : 0;
        if (std::fabs(total) > rest * corner_sum_slack) return total > 0.0 ? 1 : -1;
    }
    return std::nullopt;
}

// Stage B of the decision at the corners, where the doubles leave it open
// (mostly a corner whose area is exactly 0, the reaches adding up to just
// the points' distance from a line, as for a thin triangle whose middle
// point lies a unit in the last place off the chord): the area at the
// corner that lowers area_sign·area most, and the bound that no corner
// reaches 0, each as a sum of exact doubles, whose signs decide. For
// coordinates in [2^-300, 2^250] in magnitude (exact_terms_low; 0, whose
// reach 2^-1075 is no double, is left to the exact arithmetic): the area is
// Σ x_i (y_next - y_after), each difference an exact pair (two-sum) and
// each product of a coordinate and a part two doubles (Dekker); each move
// of the corner is a power of two, its term the side's parts times it,
// exact, and each product of two moves a power of two; at these sizes
// nothing underflows. The area's own bounded value is not used: its error,
// however small, would leave an area of exactly 0 undecided. (The products
// of two moves, about 2^-53 of the linear terms, change the outcome only
// where the area at that corner lies within them of 0 without being 0; no
// test reaches such a set, so leaving them out of the bound would go
// unseen, but not be proven.) Not inlined: it is rarely needed, and its
// terms would weigh on every decision at the corners.
[[gnu::noinline]] Line corner_exactly(const StoredPoint (&p)[3], const Reach (&r)[6], const double (&side)[6],
                                      double area_sign) {
    for (const StoredPoint& point : p) {
        for (double c : {point.x_value, point.y_value}) {
            if (!(std::fabs(c) >= exact_terms_low)) return Line::open;  // 0 reaches 2^-1075
        }
    }
    double linear[12], move[6];
    int n = 0;
    double t[corner_sum_terms];
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        double sy[2], sx[2];  // y_next - y_after and x_after - x_next, exactly
        two_sum(next.y_value, -after.y_value, sy[0], sy[1]);
        two_sum(after.x_value, -next.x_value, sx[0], sx[1]);
        for (double part : sy) {
            two_product(p[i].x_value, part, t[n], t[n + 1]);
            n += 2;
        }
        // The corner's moves, as lowest_corner takes them.
        for (int k : {i, i + 3}) {
            const bool up = area_sign * side[k] <= 0.0;
            move[k] = up ? power_of_two(r[k].above) : -power_of_two(r[k].below);
        }
        linear[4 * i] = sy[0] * move[i];
        linear[4 * i + 1] = sy[1] * move[i];
        linear[4 * i + 2] = sx[0] * move[i + 3];
        linear[4 * i + 3] = sx[1] * move[i + 3];
    }
    // n = 12: the area's terms; then the linear terms.
    for (int i = 0; i < 12; ++i) t[n++] = linear[i];
    const int linear_end = n;
    // The corner's area: the products of two moves, with their signs.
    double corner[corner_sum_terms];
    int m = 0;
    for (int i = 0; i < linear_end; ++i) corner[m++] = t[i];
    for (const MovePair& pair : move_pairs) corner[m++] = pair.sign * move[pair.a] * move[pair.b];
    const std::optional<int> at_corner = sign_of_sum(corner, m);
    if (at_corner && *at_corner != static_cast<int>(area_sign)) return Line::on;
    // No corner reaches 0: area_sign·(area + L) - Σ 2^(max_a + max_b) > 0.
    for (int i = 0; i < linear_end; ++i) t[i] *= area_sign;
    for (const MovePair& pair : move_pairs) {
        t[n++] = -power_of_two(std::max(r[pair.a].below, r[pair.a].above)) *
                 power_of_two(std::max(r[pair.b].below, r[pair.b].above));
    }
    const std::optional<int> beyond = sign_of_sum(t, n);
    if (beyond && *beyond > 0) return Line::off;
    return Line::open;
}

}  // namespace

Line collinear_at_corners(const StoredPoint (&p)[3], const Bounded& area) {
    double side[6];
    sides(p, side);
    Reach r[6];
    reaches(p, r);
    double products = 0.0;
    for (const MovePair& m : move_pairs) {
        products += power_at_least(std::max(r[m.a].below, r[m.a].above)) *
                    power_at_least(std::max(r[m.b].below, r[m.b].above));
    }
    const double value = area.hi + area.lo;
    auto allowance = [&](const Corner& c) {
        return allowed_error(area) + corner_rounding * (c.total + products) + tiny;
    };
    if (!certain_sign(area)) {
        // The area may be 0, or of either sign: the points may lie on one line
        // when corners of both signs are certain.
        const Corner down = lowest_corner(r, side, value, 1.0), up = lowest_corner(r, side, value, -1.0);
        if (!std::isfinite(down.total + up.total + products)) return Line::open;
        return down.inside < -allowance(down) && up.inside > allowance(up) ? Line::on : Line::open;
    }
    const double area_sign = area.hi > 0.0 ? 1.0 : -1.0;
    const Corner c = lowest_corner(r, side, value, area_sign);
    if (!std::isfinite(c.total + products)) return Line::open;
    if (area_sign * c.inside < -allowance(c)) return Line::on;
    if (area_sign * c.linear_beyond - products > allowance(c)) return Line::off;
    return corner_exactly(p, r, side, area_sign);
}

namespace {

// Whether |area| certainly exceeds the bound that may_be_collinear forms
// exactly, Σ |side_i|·2^max_i + Σ 2^(max_a + max_b) (max_i the larger
// reach of interval i), told from approximations with separate exponents so
// that areas and sides beyond the doubles compare all the same. With E the
// exponent of the largest term, each term is scaled by 2^-E, exactly or
// (underflowing) within 2^-1075, and is below 2; each side is within 2^-53
// of the true one; the twelve terms sum with eleven roundings of 2^-53 of
// a sum below 24. So the scaled bound is below s·(1 + 2^-48) + 2^-1068.
// The area's approximation is within 2^-51 of it, its scaling exact or
// within 2^-1075. Requiring a·(1 - 2^-40) > s·(1 + 2^-40) + 2^-1000 covers
// both, and the rounding of the test itself, with room to spare. False
// whenever a side is not finite, or the test does not settle it.
bool certainly_far(const StoredPoint (&p)[3], const Reach (&r)[6], const Exact<2>& area) {
    double side[6];
    sides(p, side);
    double mantissa[12];
    int exponent[12];
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(side[i])) return false;
        mantissa[i] = std::fabs(side[i]);
        exponent[i] = std::max(r[i].above, r[i].below);
    }
    for (int k = 0; k < 6; ++k) {
        mantissa[6 + k] = 1.0;
        exponent[6 + k] = exponent[move_pairs[k].a] + exponent[move_pairs[k].b];
    }
    int top = std::numeric_limits<int>::min();
    for (int i = 0; i < 12; ++i) {
        if (mantissa[i] != 0.0) top = std::max(top, std::ilogb(mantissa[i]) + exponent[i]);
    }
    double sum = 0.0;
    for (int i = 0; i < 12; ++i) {
        if (mantissa[i] != 0.0) sum += std::ldexp(mantissa[i], exponent[i] - top);
    }
    const Approximation a = approximate(area);
    // Exponents below 2^12 in magnitude: no int overflow.
    const double scaled = std::ldexp(std::fabs(a.mantissa), a.exponent - top);
    return scaled * (1.0 - far_slack) > sum * (1.0 + far_slack) + far_floor;
}

}  // namespace

namespace {

// Each single move at its ends, +2^above and -2^below: the side component
// times the power of two, up[i] and down[i]; formed where a corner needs
// them.
struct Moves {
    Exact<2> up[6], down[6];
    bool have_up[6] = {}, have_down[6] = {};
};

const Exact<2>& move_term(const Exact<1>& side, int exponent, Exact<2>& term, bool& have) {
    if (!have) {
        Exact<1> move;
        assign_power_of_two(exponent, move);
        multiply(side, move, term);
        have = true;
    }
    return term;
}

// The area at one corner of the intervals, exactly: each move i lowered
// (-2^below) where bit i of corner is set, else raised (+2^above); side
// holds the components that multiply the moves, exactly.
void corner_area(const Exact<2>& area, const Exact<1> (&side)[6], const Reach (&r)[6], int corner,
                 Moves& moves, Exact<2>& moved) {
    auto lowered = [&](int i) { return (corner >> i & 1) != 0; };
    auto exponent = [&](int i) { return lowered(i) ? r[i].below : r[i].above; };
    copy(area, moved);
    for (int i = 0; i < 6; ++i) {
        if (lowered(i)) {
            subtract(moved, move_term(side[i], r[i].below, moves.down[i], moves.have_down[i]), moved);
        } else {
            add(moved, move_term(side[i], r[i].above, moves.up[i], moves.have_up[i]), moved);
        }
    }
    for (const MovePair& m : move_pairs) {
        Exact<2> product;
        assign_power_of_two(exponent(m.a) + exponent(m.b), product);
        const double s = m.sign * (lowered(m.a) ? -1.0 : 1.0) * (lowered(m.b) ? -1.0 : 1.0);
        add(moved, product, moved, s);
    }
}

}  // namespace

bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area) {
    const int area_sign = sign(area);
    if (area_sign == 0) return true;

    Reach r[6];
    reaches(p, r);
    // Far from the line, mostly told without the exact terms below.
    if (certainly_far(p, r, area)) return false;

    // The side components that multiply the moves, exactly, in the order of
    // the moves.
    Exact<1> side[6];
    for (int i = 0; i < 3; ++i) {
        const StoredPoint& next = p[(i + 1) % 3];
        const StoredPoint& after = p[(i + 2) % 3];
        Exact<1> a, b;
        assign(next.y_value, a);
        assign(after.y_value, b);
        subtract(a, b, side[i]);
        assign(after.x_value, a);
        assign(next.x_value, b);
        subtract(a, b, side[i + 3]);
    }

    // The area is affine in each move, so over the intervals its extremes
    // lie at their corners, where each move is +2^above or -2^below. The
    // points can be put on one line when some corner's area is zero or has
    // the other sign. The corner that moves every single term against the
    // area's sign (lowering where the side has the area's sign, raising
    // elsewhere) is nearly always the lowest, the products of two moves
    // being far smaller, and the points that reach this test mostly lie on
    // one line: that corner is tried first, before the exact test that the
    // points lie far from it, which only says when no corner does.
    int against = 0;
    for (int i = 0; i < 6; ++i) {
        if (sign(side[i]) == area_sign) against |= 1 << i;
    }
    Moves moves;
    Exact<2> moved;
    corner_area(area, side, r, against, moves, moved);
    if (sign(moved) != area_sign) return true;

    // Far from the line: no moves can change the area by more than the sum
    // of the terms' magnitudes, Σ |side_i|·2^max_i + Σ 2^(max_a + max_b),
    // and the area's sign holds over the intervals.
    Exact<2> bound;
    assign_zero(bound);
    for (int i = 0; i < 6; ++i) {
        const Exact<2>& larger = r[i].above >= r[i].below
                                     ? move_term(side[i], r[i].above, moves.up[i], moves.have_up[i])
                                     : move_term(side[i], r[i].below, moves.down[i], moves.have_down[i]);
        add(bound, larger, bound, sign(larger) < 0 ? -1.0 : 1.0);
    }
    for (const MovePair& m : move_pairs) {
        Exact<2> product;
        assign_power_of_two(std::max(r[m.a].above, r[m.a].below) + std::max(r[m.b].above, r[m.b].below),
                            product);
        add(bound, product, bound);
    }
    Exact<2> margin;
    add(area, bound, margin, -area_sign);  // area_sign · (|area| - bound)
    if (sign(margin) == area_sign) return false;

    // Near it: every other corner.
    for (int corner = 0; corner < 64; ++corner) {
        if (corner == against) continue;
        corner_area(area, side, r, corner, moves, moved);
        if (sign(moved) != area_sign) return true;
    }
    return false;
}

}  // namespace geometry::detail
