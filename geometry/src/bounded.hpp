// Pairs of doubles that carry a bound on their own error: the quick path of
// circ3 and circr, which settles a decision or a rounding when the bound
// proves it and otherwise leaves it to the exact arithmetic.
//
// A Bounded value stands for a real V with |V - (hi + lo)| <= error, where
// hi + lo is an unevaluated sum, |lo| at most half an ulp of hi. The inputs
// are doubles and sums or differences of two doubles, which the error-free
// two-sum holds exactly (error 0); each operation below adds what it
// propagates from its operands and what its own roundings can lose, both
// derived where the operation is defined. With u = 2^-53 the roundings cost
// a few u² of the result; the propagated part is what matters after a
// cancellation.
//
// The numbers carry no exponent of their own, so the callers keep them in a
// range where nothing overflows: every operand below 2^800 in magnitude.
// circ3 takes this path for coordinates below 2^250 (products of at most
// three differences of them, and quotients that are checked to be finite),
// and beyond that for differences taken in a unit that puts them below 2,
// whose results are then scaled back, exactly or to an infinity that
// settles nothing; circr for sides in [2^-200, 2^200] (see circr.cpp).
// Underflow is not excluded: an operation that rounds below the normal
// doubles (2^-1022) loses at most 2^-1075 a rounding there, or 2^-53 of a
// value below 2^-1019 where Dekker's product adds up its parts, and at most
// ten such roundings occur in one operation; the absolute term
// `bounded_floor` = 2^-960 of each operation covers them with room to spare,
// and keeps the errors normal doubles (see bounds.hpp).
//
// The error bounds are themselves computed in doubles, rounded to nearest.
// Each is a sum of products of nonnegative terms, so each rounding makes it
// smaller by at most the factor 1 - u; a whole call takes fewer than 400
// such roundings on the way to any bound, which together shrink it by less
// than 400u < 2^-44. Every test that uses a bound enlarges it by the factor
// bound_slack = 1 + 2^-40 first, which covers that. The checked builds
// (assertions on) count the roundings that went into each bound, each
// operation adding those of its operands to its own (so that the count is at
// least the longest chain of them), and assert the limit where a bound is
// used.
//
// Two bounded values side by side (BoundedLanes, at the end) take the same
// operations lane by lane, under names of their own.
#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "bits.hpp"
#include "bounds.hpp"
#include "double_double.hpp"

namespace geometry::detail {

// The roundings that went into a bound, counted in the checked builds only
// (elsewhere empty, and taking no room).
struct Roundings {
#ifndef NDEBUG
    int count = 0;
#endif
};

// The roundings of a and b and k more.
inline Roundings counted([[maybe_unused]] Roundings a, [[maybe_unused]] Roundings b, [[maybe_unused]] int k) {
    Roundings r;
#ifndef NDEBUG
    r.count = a.count + b.count + k;
#endif
    return r;
}

struct Bounded {
    double hi;
    double lo;
    double error;
    [[no_unique_address]] Roundings roundings{};
};

// The error of a, enlarged to cover the roundings of its own computation,
// which the checked builds count.
inline double allowed_error(const Bounded& a) {
#ifndef NDEBUG
    assert(a.roundings.count < max_bound_roundings);
#endif
    return a.error * bound_slack;
}

// Whether hi + lo is a pair: |lo| at most half an ulp of hi (or both 0).
// A quotient by a tiny divisor may overflow; what is formed from it is not
// finite, and neither settles anything nor needs to be a pair.
inline bool is_pair(double hi, double lo) {
    return !std::isfinite(hi) || !std::isfinite(lo) || std::fabs(lo) <= std::fabs(hi) * low_part ||
           (hi == 0.0 && lo == 0.0) || std::fabs(lo) <= std::numeric_limits<double>::denorm_min();
}

// a + b exactly (two-sum): error 0. a + b must be finite.
inline Bounded exact_sum(double a, double b) {
    Bounded r{0.0, 0.0, 0.0};
    two_sum(a, b, r.hi, r.lo);
    return r;
}

inline Bounded exact(double a) { return {a, 0.0, 0.0}; }

// a·b exactly (Dekker's product), for doubles whose product neither
// overflows nor loses its error term below the normal doubles (the callers'
// ranges keep it above 2^-969): error 0.
inline Bounded exact_product(double a, double b) {
    Bounded r{0.0, 0.0, 0.0};
    two_product(a, b, r.hi, r.lo);
    return r;
}

// a + b. With s + e = a.hi + b.hi exactly, the sum of the low parts t
// (|t| <= u (|a.hi| + |b.hi|)) is rounded once (error <= u |t|), and e + t
// (|e + t| <= 2u (|a.hi| + |b.hi|)) once more (error <= 2u² (...)); the last
// two-sum is exact. So the roundings lose at most 3u² (|a.hi| + |b.hi|) <
// 2^-104 (|a.hi| + |b.hi|) (sum_rounding), besides bounded_floor; the operands'
// errors add.
inline Bounded plus(const Bounded& a, const Bounded& b) {
    assert(is_pair(a.hi, a.lo) && is_pair(b.hi, b.lo));
    double s = 0.0, e = 0.0;
    two_sum(a.hi, b.hi, s, e);
    const double t = a.lo + b.lo;
    Bounded r{0.0, 0.0, 0.0};
    two_sum(s, e + t, r.hi, r.lo);
    r.error = a.error + b.error + sum_rounding * (std::fabs(a.hi) + std::fabs(b.hi)) + bounded_floor;
    r.roundings = counted(a.roundings, b.roundings, 4);
    return r;
}

// a + b for operands of one sign (or 0): as plus, but s, the rounded sum of
// the high parts, is at least as large as each of them, and the rest, at
// most 2u|s|, needs no full two-sum to join it. Same bound.
inline Bounded plus_same_sign(const Bounded& a, const Bounded& b) {
    assert(is_pair(a.hi, a.lo) && is_pair(b.hi, b.lo));
    assert(!(a.hi > 0.0 && b.hi < 0.0) && !(a.hi < 0.0 && b.hi > 0.0));
    double s = 0.0, e = 0.0;
    two_sum(a.hi, b.hi, s, e);
    const double t = a.lo + b.lo;
    Bounded r{0.0, 0.0, 0.0};
    quick_two_sum(s, e + t, r.hi, r.lo);
    r.error = a.error + b.error + sum_rounding * (std::fabs(a.hi) + std::fabs(b.hi)) + bounded_floor;
    r.roundings = counted(a.roundings, b.roundings, 4);
    return r;
}

inline Bounded negated(const Bounded& a) { return {-a.hi, -a.lo, a.error, a.roundings}; }

[[gnu::always_inline]] inline Bounded minus(const Bounded& a, const Bounded& b) {
    return plus(a, negated(b));
}

// a·2^k for a whole k >= 0, given as the double factor = 2^k: exact, or
// (beyond the doubles) infinite, which settles nothing.
inline Bounded scaled(const Bounded& a, double factor) {
    assert(factor >= 1.0);
    return {a.hi * factor, a.lo * factor, a.error * factor, a.roundings};
}

// a·b with the bound of its own roundings alone. p + e = a.hi·b.hi exactly
// (Dekker); the cross terms a.hi·b.lo and a.lo·b.hi, each at most u|P| with
// P = a.hi·b.hi, are rounded (u²|P| each), their sum (at most 2u|P|) once
// (2u²|P|) and e + that sum (at most 3u|P|) once (4u²|P|); a.lo·b.lo (at
// most u²|P|) is left out (pair_product). In all at most 9u²|P|, below
// 2^-102 |r.hi|: r.hi = fl(p + (e + ...)) with that sum at most 3u|p|, so
// |P| <= |p|(1 + u) <= |r.hi|(1 + 5u).
inline Bounded rounded_product(const Bounded& a, const Bounded& b) {
    assert(is_pair(a.hi, a.lo) && is_pair(b.hi, b.lo));
    Bounded r{0.0, 0.0, 0.0};
    pair_product(a.hi, a.lo, b.hi, b.lo, r.hi, r.lo);
    r.error = product_rounding * std::fabs(r.hi) + bounded_floor;
    r.roundings = counted(a.roundings, b.roundings, 1);
    return r;
}

// a·b. The roundings as above; the operands' errors ea, eb propagate as
// |A·B - Ar·Br| <= |Ar| eb + |Br| ea + ea·eb, with |Ar| <= |a.hi|(1 + u).
inline Bounded times(const Bounded& a, const Bounded& b) {
    Bounded r = rounded_product(a, b);
    r.error +=
        (std::fabs(a.hi) * b.error + std::fabs(b.hi) * a.error) * propagation_slack + a.error * b.error;
    r.roundings = counted(r.roundings, {}, 7);
    return r;
}

// a·b for operands that hold their values exactly (error 0, as the
// differences of doubles do): nothing to propagate.
inline Bounded exact_times(const Bounded& a, const Bounded& b) {
    assert(a.error == 0.0 && b.error == 0.0);
    return rounded_product(a, b);
}

// Σ a_i for n exact doubles (n <= 16), when they cancel: two passes of the
// error-free cascade of two-sums (each pass leaves the sum of the n values
// unchanged, its rounded total last and the roundings' errors before it, the
// errors of the second pass far below those of the first), then the total
// of the second pass as hi and the sum of its errors in doubles as lo. That
// sum of n - 1 terms errs by at most (n - 2)u times the sum of their
// magnitudes R, and joining hi and lo by a two-sum is exact: the error is
// below 2^-49·R (n <= 16), bounded by 2^-48·R (distilled_rounding) and
// bounded_floor.
inline Bounded distilled_sum(double (&a)[distilled_terms], int n) {
    assert(n >= 2 && n <= distilled_terms);
    cascade(a, n);
    cascade(a, n);
    double lo = 0.0, rest = 0.0;
    for (int i = 0; i < n - 1; ++i) {
        lo += a[i];
        rest += std::fabs(a[i]);
    }
    Bounded r{0.0, 0.0, 0.0};
    two_sum(a[n - 1], lo, r.hi, r.lo);
    r.error = distilled_rounding * rest + bounded_floor;
    r.roundings = counted({}, {}, n);
    return r;
}

// a·d - b·c exactly in its terms, for pairs with error 0 (the differences of
// doubles): the eight products of their parts, each exact by Dekker's method
// (or off by less than bounded_floor where it underflows), summed by
// distilled_sum. For an area of nearly collinear points, whose terms cancel
// far beyond what times and minus keep. The terms that are 0 (most of them
// where the differences are exact doubles, their low parts 0, or a product
// is exact) are left out: in a cascade a 0 passes the running total on
// unchanged and leaves an error of 0, so they change neither the sum, nor
// its errors, nor their magnitudes, only the passes' length.
// a·d - b·c for doubles, the common case of distilled_cross (differences
// that are exact doubles): with p + e = a·d and q + f = b·c (Dekker's
// method, each off by less than bounded_floor where it underflows),
// two-sums give s + s' = p - q and t + t' = e - f and h + x = s + t, all
// exactly; then lo = x + (s' + t') rounds twice, by at most
// 2u(|x| + |s'| + |t'|)(1 + u), within distilled_rounding of those
// magnitudes, and a last two-sum joins h and lo exactly. The terms left to
// round are below u of the area and u² of the products, so the area keeps
// the precision of distilled_sum in a short chain of operations on
// registers.
[[gnu::always_inline]] inline Bounded distilled_cross_of_doubles(double a, double d, double b, double c) {
    static_assert(2 * rounding_unit * (1 + rounding_unit) < distilled_rounding);
    // The two products side by side, which GCC packs into one register.
    const double left[2] = {a, b}, right[2] = {d, c};
    double high[2], low[2];
    for (int i = 0; i < 2; ++i) two_product(left[i], right[i], high[i], low[i]);
    const double p = high[0], e = low[0], q = high[1], f = low[1];
    double s = 0.0, s_low = 0.0, t = 0.0, t_low = 0.0, h = 0.0, x = 0.0;
    two_sum(p, -q, s, s_low);
    two_sum(e, -f, t, t_low);
    two_sum(s, t, h, x);
    Bounded r{0.0, 0.0, 0.0};
    two_sum(h, x + (s_low + t_low), r.hi, r.lo);
    r.error = distilled_rounding * (std::fabs(x) + std::fabs(s_low) + std::fabs(t_low)) + 3.0 * bounded_floor;
    r.roundings = counted({}, {}, 3);
    return r;
}

inline Bounded distilled_cross(const Bounded& a, const Bounded& d, const Bounded& b, const Bounded& c) {
    assert(a.error == 0.0 && b.error == 0.0 && c.error == 0.0 && d.error == 0.0);
    if (a.lo == 0.0 && b.lo == 0.0 && c.lo == 0.0 && d.lo == 0.0)
        return distilled_cross_of_doubles(a.hi, d.hi, b.hi, c.hi);
    double t[distilled_terms];
    const double left[2] = {a.hi, a.lo}, right[2] = {d.hi, d.lo};
    const double left2[2] = {-b.hi, -b.lo}, right2[2] = {c.hi, c.lo};
    // A low part of 0 (an exact difference) makes its products 0: skipped.
    const int left_parts = a.lo != 0.0 ? 2 : 1, right_parts = d.lo != 0.0 ? 2 : 1;
    const int left2_parts = b.lo != 0.0 ? 2 : 1, right2_parts = c.lo != 0.0 ? 2 : 1;
    int n = 0;
    const auto keep = [&](double x) {
        t[n] = x;  // n < 16 here: sixteen terms at most
        n += x != 0.0;
    };
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            double p = 0.0, e = 0.0;
            if (i < left_parts && j < right_parts) {
                two_product(left[i], right[j], p, e);
                keep(p);
                keep(e);
            }
            if (i < left2_parts && j < right2_parts) {
                two_product(left2[i], right2[j], p, e);
                keep(p);
                keep(e);
            }
        }
    }
    while (n < 2) t[n++] = 0.0;
    Bounded r = distilled_sum(t, n);
    r.error += 8.0 * bounded_floor;  // the products' underflow
    r.roundings = counted(r.roundings, {}, 1);
    return r;
}

// A lower bound of |value|, 0 when the value may be 0.
inline double lowest_magnitude(const Bounded& a) {
    const double m = std::fabs(a.hi) * (1.0 - low_part_slack) - allowed_error(a);
    return m > 0.0 ? m : 0.0;
}

// Whether the value is certainly not 0, its sign that of hi. The test is
// strict: lowest_magnitude is never negative, and with >= every value would
// count as certain. collinear_at_corners would then take an area that may
// be 0 for one of certain sign and call the points collinear from one
// corner of the other sign; that stays right while the moves towards the
// other side reach beyond the area's error, which nearly always holds (the
// area's error is 2^-102 of its terms, the moves 2^-54 of the coordinates
// times the sides), so no input found shows the difference; the proof
// needs the strict test.
inline bool certain_sign(const Bounded& a) { return lowest_magnitude(a) > 0.0; }

// a / b, when b's error is below 2^-20 of it (else gives an error of
// infinity: nothing is settled from it). One division, inv = fl(1/b.hi)
// (within u of 1/b.hi), and products with it: q1 = fl(a.hi·inv), within 2u
// of a.hi/b.hi; p + pe = q1·b.hi exactly; the remainder
// R = A - q1·B = (a.hi - p) - pe - q1·b.lo + a.lo is formed with a.hi - p
// exact (Sterbenz: p is within 2^-51 of a.hi) and three roundings of terms
// below 5u|q1 b.hi|, in all below 11u² < 2^-101 of |q1 b.hi|; |R| stays
// below 5u|q1 b.hi|. q2 = fl(r·inv) is within 2u of r / b.hi, that is
// within 2^-102 |q1|, and r / b.hi differs from R / B by the remainder's
// rounding over |B| (2^-101 |q1| and a little) and by r·b.lo / (B·b.hi)
// (below 2^-103 |q1|). In all below 2^-99 |q1|; 2^-98 |q1| and
// bounded_floor are allowed. The operands' errors propagate as
// |A/B - Ar/Br| <= (ea + |Ar/Br| eb) / (|Br| - eb), with
// |Ar/Br| <= |q1| (1 + 2^-50) and 1 / (|Br| - eb) <= |inv| (1 + 2^-18).
// First whether b passes the guard, then the quotient, then the two joined.
inline bool guarded_divisor(const Bounded& b) { return allowed_error(b) <= std::fabs(b.hi) * operand_guard; }

// The quotient and its bound as over forms them, whatever the guard says
// (a divisor that fails it may make them anything, even NaN).
inline Bounded formed_quotient(const Bounded& a, const Bounded& b) {
    assert(is_pair(a.hi, a.lo) && is_pair(b.hi, b.lo));
    const double inv = 1.0 / b.hi;
    const double q1 = a.hi * inv;
    double p = 0.0, pe = 0.0;
    two_product(q1, b.hi, p, pe);
    pe += q1 * b.lo;
    const double remainder = ((a.hi - p) - pe) + a.lo;
    const double q2 = remainder * inv;
    Bounded r{0.0, 0.0, 0.0};
    quick_two_sum(q1, q2, r.hi, r.lo);  // exact: |q2| < 6u |q1|, as |R| < 5u |q1 b.hi|
    const double q = std::fabs(q1);
    r.error = (a.error + q * quotient_slack * b.error) * (std::fabs(inv) * inverse_slack) +
              quotient_rounding * q + bounded_floor;
    r.roundings = counted(a.roundings, b.roundings, 7);
    return r;
}

inline Bounded over(const Bounded& a, const Bounded& b) {
    if (!guarded_divisor(b)) return {0.0, 0.0, std::numeric_limits<double>::infinity()};
    return formed_quotient(a, b);
}

// sqrt(a), when a is certainly positive with its error below 2^-20 of it
// (else an error of infinity). s = sqrt(a.hi) (within an ulp); p + pe = s²
// exactly; the remainder R = A - s² = (a.hi - p) - pe + a.lo, a.hi - p exact
// (Sterbenz), is formed with two roundings of terms below 2^-50 a.hi:
// at most 2^-102 a.hi. Then sqrt(A) = s + R/(2s) - R²/(8s³) + ..., the left-out
// terms below 2^-101 s, the quotient rounded once (2^-103 s): in all below
// 2^-100 s·2, i.e. 2^-99 s. The operand's error ea propagates as
// ea / (sqrt(A) + sqrt(Ar)) <= ea / s, both roots being above s/2.
inline Bounded root(const Bounded& a) {
    assert(is_pair(a.hi, a.lo));
    const double infinite = std::numeric_limits<double>::infinity();
    if (!(a.hi > 0.0 && allowed_error(a) <= a.hi * operand_guard)) return {0.0, 0.0, infinite};
    const double s = std::sqrt(a.hi);
    double p = 0.0, pe = 0.0;
    two_product(s, s, p, pe);
    const double remainder = ((a.hi - p) - pe) + a.lo;
    const double t = remainder / (2.0 * s);
    Bounded r{0.0, 0.0, 0.0};
    quick_two_sum(s, t, r.hi, r.lo);  // exact: |t| <= 2^-51 s
    r.error = a.error / s + root_rounding * s + bounded_floor;
    r.roundings = counted(a.roundings, {}, 3);
    return r;
}

// The double nearest to the value, when the bound proves it: the whole of
// [hi + lo - error, hi + lo + error] rounds to c = fl(hi + lo)
// (rounding_within, the error enlarged by bound_slack). Nothing when it
// proves nothing.
inline std::optional<double> certified_rounding(const Bounded& a) {
    if (!(a.error < std::numeric_limits<double>::infinity())) return std::nullopt;
    return rounding_within(a.hi, a.lo, 0.0, allowed_error(a));
}

// The double nearest to sqrt(value), when the bound proves it, without
// forming the root as a pair: a double c is the answer when every V within
// the bound lies strictly between (c - h)² and (c + h)², h the half gap of
// c (the smaller of the two, see half_gap), which holds when
// |V - c²| < 2ch - h². The candidate is fl(sqrt(hi)); lo can move the root
// by a quarter of an ulp, so its neighbour on the side of the remainder is
// tested as well. For c in [2^-400, 2^400], p + pe = c² exactly (Dekker),
// and hi - p is exact (Sterbenz: c is within half an ulp of sqrt(hi), so p
// is within 4u of hi). The remainder D = (hi - p) - pe + lo takes two
// roundings, of values below 5u·hi and 6u·hi; the neighbour c + s, s = ±ulp
// (a power of two, exact as the difference of the two), has the remainder
// D - 2cs - s², with 2cs and s² exact and two more roundings, of values
// below 10u·hi and 11u·hi. In all at most 32u²·hi = 2^-101 hi, which
// 2^-100 hi covers. The left side of the test, a sum of nonnegative terms,
// rounds down by at most 3u of itself, which the factor 1 + 2^-50 covers;
// on the right, h is a power of two, 2ch is exact and h² at most 2^-54 of
// it, so 2ch·(1 - 2^-48), rounded, stays below 2ch - h². Both tests are
// formed before either is taken: the neighbour's does not wait for the
// candidate's to fail. Nothing when neither proves it or c is out of that
// range.
inline std::optional<double> certified_root(const Bounded& a) {
    if (!(a.hi > 0.0 && a.error < std::numeric_limits<double>::infinity())) return std::nullopt;
    const double c = std::sqrt(a.hi);
    if (!(c >= root_low && c <= root_high)) return std::nullopt;
    double p = 0.0, pe = 0.0;
    two_product(c, c, p, pe);
    const double remainder = ((a.hi - p) - pe) + a.lo;
    const double allowed = allowed_error(a) + root_remainder_error * a.hi + bounded_floor;
    const auto settles = [&](double candidate, double d) {
        return (std::fabs(d) + allowed) * root_sum_slack <
               2.0 * candidate * half_gap(candidate) * root_gap_share;
    };
    // The neighbour towards the root: c is a positive normal double far
    // from the ends, so a step of its encoding is one ulp.
    const auto bits = bit_cast<std::uint64_t>(c);
    const double neighbour = bit_cast<double>(remainder > 0.0 ? bits + 1 : bits - 1);
    const double step = neighbour - c;
    const double neighbour_remainder = (remainder - 2.0 * c * step) - step * step;
    const bool first = settles(c, remainder), second = settles(neighbour, neighbour_remainder);
    if (first) return c;
    if (second) return neighbour;
    return std::nullopt;
}

// Two bounded values side by side: the two axes of a point, or two sides.
// Each operation on them is the one above applied to each lane, with the
// same roundings and bounds, under the same name with _lanes. Written over
// arrays of two and inlined, it lets the compiler use packed instructions
// (two doubles in one register), doing the work of two scalar operations at
// the cost of one: GCC at -O3 does so for circ3 and circr. Clang 14 packs
// only part of the lanes, where the shuffles between packed and single
// doubles cost more than the packing saves: the geometry is built by Clang
// without that packing (-fno-slp-vectorize, in geometry/CMakeLists.txt),
// its scalar code being the faster. The operations marked always_inline
// are those that Clang 14 otherwise leaves as calls on circ3's quick path,
// each passing its pairs through memory. The bits are the same either way,
// each lane being rounded as the scalar operation is.
// The roundings of both lanes, counted in the checked builds only.
struct LaneRoundings {
#ifndef NDEBUG
    Roundings lane[2];
#endif
};

struct BoundedLanes {
    double hi[2];
    double lo[2];
    double error[2];
    [[no_unique_address]] LaneRoundings roundings{};
};

inline Roundings roundings_of([[maybe_unused]] const BoundedLanes& a, [[maybe_unused]] int i) {
#ifndef NDEBUG
    return a.roundings.lane[i];
#else
    return {};
#endif
}

inline void set_roundings([[maybe_unused]] BoundedLanes& a, [[maybe_unused]] int i,
                          [[maybe_unused]] Roundings r) {
#ifndef NDEBUG
    a.roundings.lane[i] = r;
#endif
}

inline Bounded lane(const BoundedLanes& a, int i) {
    return {a.hi[i], a.lo[i], a.error[i], roundings_of(a, i)};
}

inline BoundedLanes lanes(const Bounded& a, const Bounded& b) {
    BoundedLanes r{{a.hi, b.hi}, {a.lo, b.lo}, {a.error, b.error}};
    set_roundings(r, 0, a.roundings);
    set_roundings(r, 1, b.roundings);
    return r;
}

// f applied to each lane of a and b.
template <class F>
[[gnu::always_inline]] inline BoundedLanes each(const BoundedLanes& a, const BoundedLanes& b, F f) {
    BoundedLanes r;
    for (int i = 0; i < 2; ++i) {
        const Bounded v = f(lane(a, i), lane(b, i));
        r.hi[i] = v.hi;
        r.lo[i] = v.lo;
        r.error[i] = v.error;
        set_roundings(r, i, v.roundings);
    }
    return r;
}

inline BoundedLanes plus_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) { return plus(x, y); });
}

inline BoundedLanes plus_same_sign_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) { return plus_same_sign(x, y); });
}

inline BoundedLanes minus_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) { return minus(x, y); });
}

inline BoundedLanes times_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) { return times(x, y); });
}

[[gnu::always_inline]] inline BoundedLanes exact_times_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) { return exact_times(x, y); });
}

// over in each lane, the quotient formed before the guard chooses it, so
// that both lanes take the same instructions (Clang 14 keeps the lanes of a
// branch apart, and over_lanes a call).
inline BoundedLanes over_lanes(const BoundedLanes& a, const BoundedLanes& b) {
    return each(a, b, [](const Bounded& x, const Bounded& y) {
        const Bounded q = formed_quotient(x, y);
        const bool guarded = guarded_divisor(y);
        const double infinite = std::numeric_limits<double>::infinity();
        return Bounded{guarded ? q.hi : 0.0, guarded ? q.lo : 0.0, guarded ? q.error : infinite, q.roundings};
    });
}

}  // namespace geometry::detail
