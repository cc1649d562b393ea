// Correct rounding of exact quotients and square roots to doubles.
//
// An approximation from the top digits of the exact operands lands within
// an ulp or two of the answer; the answer is then decided exactly, by
// comparing the exact value with the midpoints between the candidate and its
// neighbours: for a quotient n/d with a midpoint t, the sign of 2n - 2t·d;
// for a square root of n/d, the sign of 4n - (2t)²·d. 2t, the sum of two
// adjacent doubles, is exact as a number of degree 1, so every comparison is
// exact, ties included, and a tie goes to the even neighbour.
#pragma once

#include <cassert>
#include <cmath>
#include <limits>
#include <optional>

#include "double_double.hpp"
#include "exact.hpp"

namespace geometry::detail {

inline constexpr double largest = std::numeric_limits<double>::max();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

// Whether the last bit of q's significand is 0 (so for zero).
inline bool even(double q) {
    if (q == 0.0) return true;
    int e = 0;
    std::frexp(q, &e);
    const int last_place = e - 53 > -1074 ? e - 53 : -1074;
    return std::fmod(std::ldexp(q, -last_place), 2.0) == 0.0;  // a whole number below 2^53
}

// q plus its neighbour in the direction (+1 or -1): twice their midpoint.
// Past the largest double the neighbour is 2^1024, even, where rounding to
// nearest gives infinity.
inline void twice_midpoint(double q, double direction, Exact<1>& out) {
    Exact<1> a;
    Exact<1> b;
    assign(q, a);
    if (q == direction * largest) {
        assign_power_of_two(1024, b);
        if (direction < 0.0) negate(b);
    } else {
        assign(std::nextafter(q, direction * infinity), b);
    }
    add(a, b, out);
}

// The candidate's neighbour in the direction, or infinity past the largest.
inline double neighbour(double q, double direction) {
    return q == direction * largest ? direction * infinity : std::nextafter(q, direction * infinity);
}

// The candidate q, its neighbour n, and which of them a tie goes to.
inline double tie(double q, double n) { return std::isinf(n) || !even(q) ? n : q; }

// Where the approximation starts: inside the doubles, the sign kept.
inline double start(double q) { return std::isinf(q) ? std::copysign(largest, q) : q; }

// a/b as a double, with a relative error below 2^-49 (each approximation
// is off by less than 2^-51, the division by 2^-53) when the result is a
// normal double: a few ulps from it at most, where the walk between
// midpoints starts.
template <int A, int B>
double approximate_ratio(const Exact<A>& a, const Exact<B>& b) {
    const Approximation x = approximate(a);
    const Approximation y = approximate(b);
    return std::ldexp(x.mantissa / y.mantissa, x.exponent - y.exponent);
}

// The double nearest to a value v (ties to even), from a candidate q a few
// ulps from it at most: beyond(q, direction) gives the sign of v minus the
// midpoint between q and its neighbour in the direction (+1.0 or -1.0), as
// an exact comparison. Each step moves q one double towards v, and never
// back. An infinity when v lies beyond the doubles.
//
// The candidates start within 2^-49 of v relatively (approximate_ratio,
// or half of 2^-50 for a root), that is within 16 of v's ulps, or within a
// few subnormals of it; the walk is bounded at 64 steps, and one that
// reaches it means a broken invariant: it fails the checked builds and
// gives NaN elsewhere, never a plausible double.
inline constexpr int walk_limit = 64;

template <class Beyond>
double nearest(double q, const Beyond& beyond) {
    for (int step = 0; step < walk_limit; ++step) {
        const int up = beyond(q, 1.0);
        if (up > 0) {
            q = neighbour(q, 1.0);
            if (std::isinf(q)) return q;
            continue;
        }
        if (up == 0) return tie(q, neighbour(q, 1.0));
        const int down = beyond(q, -1.0);
        if (down < 0) {
            q = neighbour(q, -1.0);
            if (std::isinf(q)) return q;
            continue;
        }
        if (down == 0) return tie(q, neighbour(q, -1.0));
        return q;
    }
    assert(false && "the walk between midpoints started too far from the value");
    return std::numeric_limits<double>::quiet_NaN();
}

// sign(twice_n - m·d)·sign(d), m being twice the midpoint from q in the
// direction: the sign of n/d minus that midpoint.
template <int D>
int beyond_quotient_midpoint(const Exact<D + 1>& twice_n, Factor<D>& d, int d_sign, double q,
                             double direction) {
    Exact<1> m;
    twice_midpoint(q, direction, m);
    Factor<1> m_terms(m);
    Exact<D + 1> md;
    multiply(m_terms, d, md);
    Exact<D + 1> difference;
    subtract(twice_n, md, difference);
    return sign(difference) * d_sign;
}

// n/d rounded to the nearest double, ties to even, for d != 0: 0 when n is
// 0, an infinity when n/d lies beyond the doubles. Mostly the quotient of
// the operands' pairs settles it; where it does not (n/d within 2^-80 of a
// midpoint, an exact tie, the ends of the doubles), the midpoints around the
// approximation are compared exactly; a quotient that the pairs put
// certainly beyond the doubles is an infinity without them.
template <int D>
double round_quotient(const Exact<D + 1>& n, const Exact<D>& d) {
    if (sign(n) == 0) return 0.0;
    const Pair ratio = pair_over(pair_of(n), pair_of(d));
    if (const std::optional<double> near = settled_rounding(ratio)) return *near;
    if (beyond_the_doubles(ratio)) return std::copysign(infinity, ratio.hi);
    const int d_sign = sign(d);
    Exact<D + 1> twice_n;
    add(n, n, twice_n);
    Factor<D> d_terms(d);  // recoded once for every step of the walk
    return nearest(start(approximate_ratio(n, d)), [&](double c, double direction) {
        return beyond_quotient_midpoint(twice_n, d_terms, d_sign, c, direction);
    });
}

// sign(four_n - m²·d), m being twice the midpoint from q in the direction:
// the sign of the root minus that midpoint. Below 0 the midpoint is
// negative and the root, never negative, beyond it.
template <int D>
int beyond_root_midpoint(const Exact<D + 2>& four_n, Factor<D>& d, double q, double direction) {
    if (q == 0.0 && direction < 0.0) return 1;
    Exact<1> m;
    twice_midpoint(q, direction, m);
    Exact<2> m2;
    multiply(m, m, m2);
    Factor<2> m2_terms(m2);
    Exact<D + 2> m2d;
    multiply(m2_terms, d, m2d);
    Exact<D + 2> difference;
    subtract(four_n, m2d, difference);
    return sign(difference);
}

// The square root of n/d rounded to the nearest double, ties to even, for
// n >= 0 and d > 0: infinity when it lies beyond the doubles. The callers
// try pairs of doubles first, which need no exact n; this is what decides
// where they cannot. Digit positions are multiples of 48 bits, so the
// approximation's exponent halves exactly.
template <int D>
double round_square_root(const Exact<D + 2>& n, const Exact<D>& d) {
    assert(sign(n) >= 0 && sign(d) > 0);
    if (sign(n) == 0) return 0.0;
    const Approximation an = approximate(n);
    const Approximation ad = approximate(d);
    const double q = start(std::ldexp(std::sqrt(an.mantissa / ad.mantissa), (an.exponent - ad.exponent) / 2));
    Exact<D + 2> four_n;
    add(n, n, four_n);
    add(four_n, four_n, four_n);
    Factor<D> d_terms(d);  // recoded once for every step of the walk
    return nearest(
        q, [&](double c, double direction) { return beyond_root_midpoint(four_n, d_terms, c, direction); });
}

}  // namespace geometry::detail
