// What a stored coordinate stands for, and the two decisions made from it:
// whether two points may be one point, and whether three may lie on one
// line.
//
// A coordinate typed as a decimal is stored as the nearest double, so the
// stored value x stands for exactly the reals that round to it: those up to
// halfway to each neighbour. That is half a unit in x's last place on either
// side, except at a power of two |x| = 2^k (k > -1022), whose neighbour
// towards zero is half as far, so that the interval reaches half as far on
// that side; for 0 and the subnormals, half the smallest subnormal, 2^-1075.
// The intervals are taken closed (a halfway point belongs to both of its
// neighbours), so a decision errs only towards refusing a circle. Decisions
// are made exactly over these intervals.
#pragma once

#include <cmath>
#include <cstdint>

#include "bits.hpp"
#include "bounded.hpp"
#include "bounds.hpp"
#include "exact.hpp"

namespace geometry::detail {

// The interval of a coordinate: [value - 2^below, value + 2^above].
struct Reach {
    int below;
    int above;
};

// A point as stored: its coordinates, whose intervals reach_of gives where
// a decision needs them.
struct StoredPoint {
    double x_value, y_value;
};

// The interval of x, a finite double.
inline Reach reach_of(double x) {
    const auto bits = bit_cast<std::uint64_t>(x);
    const int field = static_cast<int>(bits >> 52 & 0x7ffu);
    if (field == 0) return {lowest_half_unit, lowest_half_unit};  // 0 or subnormal: last place 2^-1074
    // |x| = 1.f·2^(field - 1023): its last place is 2^(field - 1075), half
    // of it 2^(field - 1076).
    const int half = field - 1076;
    const bool at_a_power = (bits & 0x000fffffffffffffu) == 0 && field >= 2;  // |x| >= 2^-1021
    if (!at_a_power) return {half, half};
    // The neighbour towards zero is half as far.
    return x > 0.0 ? Reach{half - 1, half} : Reach{half, half - 1};
}

// The point (x, y), x and y finite.
inline void store(double x, double y, StoredPoint& p) {
    p.x_value = x;
    p.y_value = y;
}

// Whether the intervals of two coordinates a and b, [a - 2^ra.below,
// a + 2^ra.above] and the same for b, overlap, exactly.
bool overlap(double a, Reach ra, double b, Reach rb);

// Whether coordinates a and b are certainly too far apart for their
// intervals to overlap: each reach is at most 2^-53 of its value, or 2^-1075,
// so the two together at most 2^-53 (|a| + |b|) + 2^-1074, and the test asks
// |b - a| for four times that. Computed in doubles, |b - a| is within 2^-53
// of itself (or infinite) and the right side within 2^-52 of itself: the
// factor 4 covers those roundings with room to spare.
inline bool far_apart(double a, double b) {
    return std::fabs(b - a) > apart_relative * (std::fabs(a) + std::fabs(b)) + apart_absolute;
}

// Whether the intervals of a and b overlap both in x and in y, so that one
// typed point could have given both. Points far apart on either axis, as
// nearly all are, are told inline (always_inline: Clang 14 otherwise leaves
// this and quick_collinear as calls on circ3's quick path).
[[gnu::always_inline]] inline bool may_coincide(const StoredPoint& a, const StoredPoint& b) {
    if (far_apart(a.x_value, b.x_value) || far_apart(a.y_value, b.y_value)) return false;
    return overlap(a.x_value, reach_of(a.x_value), b.x_value, reach_of(b.x_value)) &&
           overlap(a.y_value, reach_of(a.y_value), b.y_value, reach_of(b.y_value));
}

// Whether some choice of coordinates inside the intervals puts the three
// points on one line. area is twice the signed area of the stored triangle,
// (P2 - P1) × (P3 - P1), exactly.
bool may_be_collinear(const StoredPoint (&p)[3], const Exact<2>& area);

// Whether the points are certainly not on one line, told from the stored
// values and a bounded approximation of the area without the intervals'
// exact reaches. Each reach is at most M = 2^-53 |coordinate| + 2^-1074
// (2^-1075 for 0 and the subnormals), so Σ |side_i|·M_i + Σ M_a·M_b bounds
// what moving the coordinates inside their intervals can change the area
// by (side_i the component of a side that multiplies the move of
// coordinate i, and the products of two moves, as in intervals.cpp). The
// sides are each within 2^-53 of the true ones (one rounding), and the
// bound, a sum of nonnegative terms, takes fewer than 30 roundings
// (off_line_roundings), each a relative 2^-53: the factor off_line_slack =
// 1 + 2^-45 covers both. The area must certainly exceed it, its own error
// included (lowest_magnitude).
inline bool certainly_off_line(const StoredPoint (&p)[3], const Bounded& area) {
    if (!certain_sign(area)) return false;
    double mx[3], my[3];
    for (int i = 0; i < 3; ++i) {
        mx[i] = std::fabs(p[i].x_value) * reach_relative + reach_absolute;
        my[i] = std::fabs(p[i].y_value) * reach_relative + reach_absolute;
    }
    double bound = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3, after = (i + 2) % 3;
        // The move of x_i multiplies y_next - y_after and the moves of
        // y_next and y_after; the move of y_i multiplies x_after - x_next.
        bound += std::fabs(p[next].y_value - p[after].y_value) * mx[i] +
                 std::fabs(p[after].x_value - p[next].x_value) * my[i];
        bound += mx[i] * (my[next] + my[after]);
    }
    return std::isfinite(bound) && lowest_magnitude(area) > bound * off_line_slack + tiny;
}

// What a bounded approximation of the area tells of the line: the points
// are certainly not on one line, they certainly may be, or the bound
// decides neither (then may_be_collinear does).
enum class Line { off, on, open };

// The decision over the intervals' exact reaches, for the points that
// certainly_off_line leaves.
Line collinear_at_corners(const StoredPoint (&p)[3], const Bounded& area);

[[gnu::always_inline]] inline Line quick_collinear(const StoredPoint (&p)[3], const Bounded& area) {
    return certainly_off_line(p, area) ? Line::off : collinear_at_corners(p, area);
}

}  // namespace geometry::detail
