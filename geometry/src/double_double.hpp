// Approximations of exact numbers to about 100 bits, in pairs of doubles
// (hi + lo) with a separate binary exponent, for deciding a rounding
// without exact arithmetic in the common case.
//
// With u = 2^-53, the relative error of each step, for operands whose own
// relative errors are ea and eb (the bounds are named, and their chains
// summed, in bounds.hpp):
//   - pair_of: the digits left out are worth less than 2^-144 of the top
//     one, the three roundings of the sum at most 2^-105: e < 2^-104;
//   - pair_times: Dekker's product is exact, the cross terms and their sums
//     round four times and a.lo·b.lo is left out, in all 9u² < 2^-102
//     (derived in bounded.hpp, where the same steps are used): e < ea + eb +
//     ea·eb + 2^-102;
//   - pair_plus (operands of one sign, so nothing cancels): three roundings
//     of terms below 2u of the sum, and the part of b beyond 2^-200 of a
//     left out: e < max(ea, eb) + 2^-104 + 2^-199;
//   - pair_over: e < ea + eb + 2^-97 (the remainder and the second
//     quotient, as derived in bounded.hpp);
//   - pair_root: e < ea/2 + 2^-99.
// The longest chain, circ3's radius pair_root((x² + y²) / d²) from three
// pair_of, stays below 2^-96, and so does circr's abc / root(four factors):
// a caller that allows for 2^-80 of the result has a margin of 2^16.
// These are other operations than those of the bounded pairs (bounded.hpp),
// which carry their error with them; their names say which is which.
// The exponents are kept apart from the pairs, which start between 2^-48
// and 1 and, through the few products and quotients taken of them, stay
// between 2^-200 and 2^200; so nothing overflows or underflows (the smallest
// part formed, a lo·lo term, stays above 2^-500) whatever the size of the
// numbers approximated.
#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "bits.hpp"
#include "bounds.hpp"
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

// a + b = s + e exactly, for |a| >= |b| or a = 0. (Operands that are not
// finite, from an overflow that settles nothing, pass the check.)
inline void quick_two_sum(double a, double b, double& s, double& e) {
    assert(a == 0.0 || !(std::fabs(a) < std::fabs(b)));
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

// a·b = p + e exactly (Dekker's product, each factor split by Veltkamp's
// method into halves of 26 bits, whose products are exact), for factors
// between 2^-400 and 2^400 as here, where nothing overflows or underflows.
// It relies on each operation being rounded on its own: the build turns off
// the fusing of multiply-adds. (std::fma would do it in one step, but some C
// runtimes in use compute it without correct rounding.)
inline void two_product(double a, double b, double& p, double& e) {
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    p = a * b;
    e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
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

// (a_hi + a_lo)·(b_hi + b_lo) as a pair p + e: Dekker's product of the high
// parts, the cross terms added to its error, a_lo·b_lo left out (the bound
// of what that loses is derived with the bounded pairs' times).
inline void pair_product(double a_hi, double a_lo, double b_hi, double b_lo, double& p, double& e) {
    two_product(a_hi, b_hi, p, e);
    e += a_hi * b_lo + a_lo * b_hi;
    quick_two_sum(p, e, p, e);  // |e| <= 3u|p|
}

// One pass of the error-free cascade of two-sums over t[0, n): the sum of the
// n values is unchanged, with its rounded running total last and the
// roundings' errors before it.
inline void cascade(double* t, int n) {
    for (int i = 1; i < n; ++i) two_sum(t[i], t[i - 1], t[i], t[i - 1]);
}

inline Pair pair_times(const Pair& a, const Pair& b) {
    double p = 0.0, e = 0.0;
    pair_product(a.hi, a.lo, b.hi, b.lo, p, e);
    return {p, e, a.exponent + b.exponent};
}

// a + b for a and b of the same sign: b, aligned to a's exponent, counts
// only where it reaches within 2^-200 of a.
inline Pair pair_plus(Pair a, Pair b) {
    assert(a.hi == 0.0 || b.hi == 0.0 || (a.hi > 0.0) == (b.hi > 0.0));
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
inline Pair pair_over(const Pair& a, const Pair& b) {
    const double q1 = a.hi / b.hi;
    double p = 0.0, pe = 0.0;
    two_product(q1, b.hi, p, pe);
    pe += q1 * b.lo;
    const double remainder = ((a.hi - p) - pe) + a.lo;  // a.hi - p is exact (Sterbenz)
    const double q2 = remainder / b.hi;
    double q = 0.0, e = 0.0;
    quick_two_sum(q1, q2, q, e);
    return {q, e, a.exponent - b.exponent};
}

// sqrt(a), a > 0: the root of hi, and the correction from the exact
// remainder a - s².
inline Pair pair_root(Pair a) {
    a = balanced(a);
    if (a.exponent % 2 != 0) {
        a.hi *= 2.0;
        a.lo *= 2.0;
        a.exponent -= 1;
    }
    const double s = std::sqrt(a.hi);
    double p = 0.0, pe = 0.0;
    two_product(s, s, p, pe);
    const double remainder = ((a.hi - p) - pe) + a.lo;
    const double t = remainder / (2.0 * s);
    double r = 0.0, e = 0.0;
    quick_two_sum(s, t, r, e);
    return {r, e, a.exponent / 2};
}

// 2^k exactly, for k from -1074 (the smallest subnormal) to 1023, from its
// encoding.
inline double power_of_two(int k) {
    assert(k >= -1074 && k <= 1023);
    if (k >= -1022) return bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
    return bit_cast<double>(std::uint64_t{1} << (k + 1074));
}

// Half the smaller gap from m, a normal double in [2^-1000, 2^1000], to its
// neighbours: half an ulp of m, or a quarter at a power of two, whose lower
// neighbour is half as far. From m's encoding: its power of two 2^E (the
// exponent field alone) times 2^-53 is exact, being at least 2^-1053.
inline double half_gap(double m) {
    const auto bits = bit_cast<std::uint64_t>(m);
    constexpr std::uint64_t exponent_field = 0x7ff0000000000000u;
    const double power = bit_cast<double>(bits & exponent_field);
    return (bits & ~exponent_field) == 0 ? power * half_gap_below_power : power * half_gap_above;
}

// The double c = fl(hi + lo), when every value within relative·|c| +
// absolute of hi + lo rounds to it: the whole of that interval lies strictly
// between the midpoints around c, within the half gap. delta = (hi - c) + lo
// is hi + lo - c, hi - c being exact (c is hi or a neighbour of it) and the
// sum rounded once (u |delta|, which delta_slack covers); the roundings of
// the other terms and their sum, each a relative u of a term, and lo's
// shift into the subnormals where it went there (at most 2^-1075) are
// covered by tiny and by the callers' room in their allowances. Only for
// |c| in [2^-1000, 2^1000], where the gaps to both neighbours are those of
// normal doubles; otherwise, and when it proves nothing (a value that is
// exactly 0, or a tie, always), nothing.
inline std::optional<double> rounding_within(double hi, double lo, double relative, double absolute) {
    const double c = hi + lo;
    const double magnitude = std::fabs(c);
    if (!(magnitude >= rounding_low && magnitude <= rounding_high)) return std::nullopt;
    const double delta = (hi - c) + lo;
    if (std::fabs(delta) * delta_slack + magnitude * relative + absolute + tiny < half_gap(magnitude))
        return c;
    return std::nullopt;
}

// The double nearest to the value p stands for, when p is within 2^-80 of
// that value (relatively) and this settles the rounding (rounding_within,
// with magnitude·2^-80 for the 2^-80: a relative u of an allowance that is
// 2^-80 of |c| where 2^-80 of the value is needed, the two differing by
// less than |delta| + 2^-80·2^-53 of it, which the room between 2^-80 and
// the chains' 2^-96 covers). Outside [2^-1000, 2^1000], nothing.
inline std::optional<double> settled_rounding(Pair p) {
    if (p.hi == 0.0) return std::nullopt;
    p = balanced(p);
    if (p.exponent < -1000 || p.exponent > 1000) return std::nullopt;
    const double hi = std::ldexp(p.hi, p.exponent);  // exact: normal and far from overflow
    const double lo = std::ldexp(p.lo, p.exponent);  // exact, or off by less than 2^-1074
    return rounding_within(hi, lo, settled_allowance, 0.0);
}

// Whether the value p stands for, within 2^-80 of p relatively as above,
// certainly rounds to an infinity: balanced, |hi + lo| >= (1 - 2^-53)/2, so
// an exponent of 1026 or more makes |p| >= 2^1025·(1 - 2^-53) and the value
// above |p|·(1 - 2^-80) > 2^1024, beyond the largest double and half its
// ulp (2^1024 - 2^970), with the sign of hi (the error, below 1 relatively,
// cannot flip it). The sign of that infinity is copysign(infinity, p.hi).
inline bool beyond_the_doubles(Pair p) {
    if (p.hi == 0.0) return false;
    p = balanced(p);
    return p.exponent >= 1026;
}

}  // namespace geometry::detail
