// Approximations of exact numbers to about 100 bits, in pairs of doubles
// (hi + lo) with a separate binary exponent, for deciding a rounding
// without exact arithmetic in the common case.
//
// With u = 2^-53, each operation here has a relative error of a few u²
// (below 2^-100): the error-free sum and product of two doubles (two-sum,
// and the product's error by fma) are exact, and what each step leaves out
// is a product of two errors of order u or a term below u² of the result.
// The exponents are kept apart from the pairs, which start between 2^-48
// and 1 and, through the few products and quotients taken of them, stay
// between 2^-200 and 2^200; so nothing overflows or underflows whatever the
// size of the numbers approximated. A caller allows for an error of 2^-80 of the
// result, far above what a chain of a dozen such steps can reach.
#pragma once

#include <cmath>
#include <utility>

#include "exact.hpp"

namespace geometry::detail {

// (hi + lo)·2^exponent, |lo| at most half an ulp of hi; hi = 0 for zero.
struct Pair {
    double hi;
    double lo;
    int exponent;
};

// a + b = s + e exactly (Knuth's two-sum).
inline void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// a + b = s + e exactly, for |a| >= |b| or a = 0.
inline void quick_two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    e = b - (s - a);
}

// Brings hi near 1, so that products and quotients of pairs stay far from
// the ends of the doubles.
inline Pair balanced(Pair p) {
    if (p.hi == 0.0) return p;
    int e = 0;
    std::frexp(p.hi, &e);
    return {std::ldexp(p.hi, -e), std::ldexp(p.lo, -e), p.exponent + e};
}

// The top four digits of e as a pair: the digits left out are worth less
// than 2^-144 of the top one, the roundings of the sum about 2^-105 of it.
template <int D>
Pair pair_of(const Exact<D>& e) {
    const int h = e.high;
    double hi = 0.0, lo = 0.0, s = 0.0, t = 0.0;
    two_sum(digit_at(e, h), digit_at(e, h - 1) * inverse_radix, hi, lo);  // 96 bits: exact
    two_sum(lo, digit_at(e, h - 2) * 0x1p-96, s, t);
    lo = s + (t + digit_at(e, h - 3) * 0x1p-144);
    quick_two_sum(hi, lo, hi, lo);
    return {hi * inverse_radix, lo * inverse_radix, (h + 1) * digit_bits};
}

inline Pair times(const Pair& a, const Pair& b) {
    double p = 0.0, e = 0.0;
    p = a.hi * b.hi;
    e = std::fma(a.hi, b.hi, -p);
    e += a.hi * b.lo + a.lo * b.hi;
    quick_two_sum(p, e, p, e);
    return {p, e, a.exponent + b.exponent};
}

// a + b for a and b of the same sign: b, aligned to a's exponent, counts
// only where it reaches within 2^-200 of a.
inline Pair plus(Pair a, Pair b) {
    if (a.hi == 0.0) return b;
    if (b.hi == 0.0) return a;
    a = balanced(a);
    b = balanced(b);
    if (b.exponent > a.exponent) std::swap(a, b);
    const int shift = b.exponent - a.exponent;
    if (shift < -200) return a;
    const double bh = std::ldexp(b.hi, shift), bl = std::ldexp(b.lo, shift);
    double s = 0.0, e = 0.0;
    two_sum(a.hi, bh, s, e);
    e += a.lo + bl;
    quick_two_sum(s, e, s, e);
    return {s, e, a.exponent};
}

// a / b, b != 0: a first quotient, and the quotient of its exact remainder.
inline Pair over(const Pair& a, const Pair& b) {
    const double q1 = a.hi / b.hi;
    double p = 0.0, pe = 0.0;
    p = q1 * b.hi;
    pe = std::fma(q1, b.hi, -p);
    pe += q1 * b.lo;
    const double remainder = ((a.hi - p) - pe) + a.lo;  // a.hi - p is exact (Sterbenz)
    const double q2 = remainder / b.hi;
    double q = 0.0, e = 0.0;
    quick_two_sum(q1, q2, q, e);
    return {q, e, a.exponent - b.exponent};
}

// sqrt(a), a > 0: the root of hi, and the correction from the exact
// remainder a - s².
inline Pair root(Pair a) {
    a = balanced(a);
    if (a.exponent % 2 != 0) {
        a.hi *= 2.0;
        a.lo *= 2.0;
        a.exponent -= 1;
    }
    const double s = std::sqrt(a.hi);
    const double p = s * s;
    const double pe = std::fma(s, s, -p);
    const double remainder = ((a.hi - p) - pe) + a.lo;
    const double t = remainder / (2.0 * s);
    double r = 0.0, e = 0.0;
    quick_two_sum(s, t, r, e);
    return {r, e, a.exponent / 2};
}

// The double nearest to the value p stands for, when p is within 2^-80 of
// that value (relatively) and this settles the rounding: then the result is
// nearer to the value than half the gap to either neighbour, allowing for
// the 2^-80 and for the roundings of the test itself. Otherwise, and outside
// [2^-1000, 2^1000], where a gap or a neighbour could leave the normal
// doubles, gives 0: undecided.
inline double settled_rounding(Pair p) {
    if (p.hi == 0.0) return 0.0;
    p = balanced(p);
    if (p.exponent < -1000 || p.exponent > 1000) return 0.0;
    const double hi = std::ldexp(p.hi, p.exponent);  // exact: normal and far from overflow
    const double lo = std::ldexp(p.lo, p.exponent);  // exact, or off by less than 2^-1074
    const double c = hi + lo;
    const double magnitude = std::fabs(c);
    if (!(magnitude >= 0x1p-1000 && magnitude <= 0x1p1000)) return 0.0;
    const double delta = (hi - c) + lo;  // hi - c exact: c is hi or a neighbour of it
    const double gap = std::fmin(std::nextafter(magnitude, INFINITY) - magnitude,
                                 magnitude - std::nextafter(magnitude, 0.0));
    if (std::fabs(delta) * (1.0 + 0x1p-50) + magnitude * 0x1p-80 + 0x1p-1060 < 0.5 * gap) return c;
    return 0.0;
}

}  // namespace geometry::detail
