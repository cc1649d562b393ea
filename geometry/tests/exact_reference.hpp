// An independent exact reference for the geometry's tests: whole numbers of
// any size in 32-bit limbs, dyadic numbers (a whole number times a power of
// two, which every double is), and the correct rounding of a quotient or a
// square root of dyadic numbers to a double, found by integer division and
// an integer square root. Slow and plain on purpose: nothing here shares a
// line of reasoning with the library's arithmetic on doubles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace geometry::testing {

// A whole number: its sign and its magnitude, least significant limb first,
// without leading zero limbs (zero has none).
struct Integer {
    bool negative = false;
    std::vector<std::uint32_t> limbs;
};

inline void trim(Integer& a) {
    while (!a.limbs.empty() && a.limbs.back() == 0) a.limbs.pop_back();
    if (a.limbs.empty()) a.negative = false;
}

inline Integer integer(std::uint64_t magnitude, bool negative = false) {
    Integer a;
    a.negative = negative;
    a.limbs = {static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32)};
    trim(a);
    return a;
}

inline bool is_zero(const Integer& a) { return a.limbs.empty(); }

inline int compare_magnitude(const Integer& a, const Integer& b) {
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (std::size_t i = a.limbs.size(); i-- > 0;) {
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    }
    return 0;
}

inline std::vector<std::uint32_t> add_magnitudes(const std::vector<std::uint32_t>& a,
                                                 const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        carry += (i < a.size() ? a[i] : 0u);
        carry += (i < b.size() ? b[i] : 0u);
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    return sum;
}

// a - b for |a| >= |b|.
inline std::vector<std::uint32_t> subtract_magnitudes(const std::vector<std::uint32_t>& a,
                                                      const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t v = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0u);
        borrow = v < 0 ? 1 : 0;
        if (v < 0) v += std::int64_t{1} << 32;
        difference[i] = static_cast<std::uint32_t>(v);
    }
    return difference;
}

inline Integer add(const Integer& a, const Integer& b) {
    Integer r;
    if (a.negative == b.negative) {
        r.negative = a.negative;
        r.limbs = add_magnitudes(a.limbs, b.limbs);
    } else if (compare_magnitude(a, b) >= 0) {
        r.negative = a.negative;
        r.limbs = subtract_magnitudes(a.limbs, b.limbs);
    } else {
        r.negative = b.negative;
        r.limbs = subtract_magnitudes(b.limbs, a.limbs);
    }
    trim(r);
    return r;
}

inline Integer negated(Integer a) {
    if (!is_zero(a)) a.negative = !a.negative;
    return a;
}

inline Integer subtract(const Integer& a, const Integer& b) { return add(a, negated(b)); }

inline Integer multiply(const Integer& a, const Integer& b) {
    Integer r;
    if (is_zero(a) || is_zero(b)) return r;
    r.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            carry += static_cast<std::uint64_t>(a.limbs[i]) * b.limbs[j] + r.limbs[i + j];
            r.limbs[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        r.limbs[i + b.limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    r.negative = a.negative != b.negative;
    trim(r);
    return r;
}

inline Integer shifted_left(const Integer& a, int bits) {
    if (is_zero(a)) return a;
    Integer r;
    r.negative = a.negative;
    r.limbs.assign(static_cast<std::size_t>(bits / 32), 0);
    const int rest = bits % 32;
    std::uint32_t carry = 0;
    for (std::uint32_t limb : a.limbs) {
        r.limbs.push_back(rest == 0 ? limb : (limb << rest) | carry);
        carry = rest == 0 ? 0 : limb >> (32 - rest);
    }
    r.limbs.push_back(carry);
    trim(r);
    return r;
}

inline int bit_length(const Integer& a) {
    if (is_zero(a)) return 0;
    int bits = static_cast<int>(a.limbs.size() - 1) * 32;
    for (std::uint32_t top = a.limbs.back(); top != 0; top >>= 1) ++bits;
    return bits;
}

inline bool bit(const Integer& a, int i) {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < a.limbs.size() && ((a.limbs[limb] >> (i % 32)) & 1u) != 0;
}

// floor(|a| / |b|) and the remainder, by binary long division: b shifted
// to each bit of the quotient in turn, subtracted where it fits.
inline void divide_magnitudes(const Integer& a, const Integer& b, Integer& quotient, Integer& remainder) {
    quotient = Integer{};
    remainder = a;
    remainder.negative = false;
    for (int i = bit_length(a) - bit_length(b); i >= 0; --i) {
        const Integer shifted = shifted_left(b, i);
        if (compare_magnitude(remainder, shifted) >= 0) {
            remainder.limbs = subtract_magnitudes(remainder.limbs, shifted.limbs);
            trim(remainder);
            quotient = add(quotient, shifted_left(integer(1), i));
        }
    }
}

// floor(sqrt(a)) for a >= 0, digit by digit.
inline Integer integer_square_root(const Integer& a) {
    Integer root;
    for (int i = bit_length(a) / 2 + 1; i >= 0; --i) {
        const Integer candidate = add(root, shifted_left(integer(1), i));
        if (compare_magnitude(multiply(candidate, candidate), a) <= 0) root = candidate;
    }
    return root;
}

// A dyadic number: whole times 2^exponent.
struct Dyadic {
    Integer whole;
    int exponent = 0;
};

// A double exactly: frexp gives its significand as a whole number of 53 bits.
inline Dyadic dyadic(double x) {
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(f, 53));
    return {integer(significand, x < 0), e - 53};
}

inline Dyadic power_of_two(int exponent) { return {integer(1), exponent}; }

inline Dyadic add(const Dyadic& a, const Dyadic& b) {
    const int e = std::min(a.exponent, b.exponent);
    return {add(shifted_left(a.whole, a.exponent - e), shifted_left(b.whole, b.exponent - e)), e};
}
inline Dyadic negated(const Dyadic& a) { return {negated(a.whole), a.exponent}; }
inline Dyadic subtract(const Dyadic& a, const Dyadic& b) { return add(a, negated(b)); }
inline Dyadic multiply(const Dyadic& a, const Dyadic& b) {
    return {multiply(a.whole, b.whole), a.exponent + b.exponent};
}
inline int sign(const Dyadic& a) { return is_zero(a.whole) ? 0 : a.whole.negative ? -1 : 1; }
inline int compare(const Dyadic& a, const Dyadic& b) { return sign(subtract(a, b)); }
inline Dyadic magnitude(Dyadic a) {
    a.whole.negative = false;
    return a;
}

// (s + f)·2^-k rounded to the nearest double, ties to even, where s is a
// whole number of at least 55 bits and f in [0, 1) is zero exactly when
// exact; negative when negative.
inline double round_scaled(const Integer& s, int k, bool exact, bool negative) {
    const int top = bit_length(s) - 1 - k;  // the value lies in [2^top, 2^(top+1))
    const int last = std::max(top - 52, -1074);
    const int drop = last + k;  // low bits of s below the last place; at least 2
    std::uint64_t m = 0;
    for (int i = bit_length(s) - 1; i >= drop; --i) m = (m << 1) | (bit(s, i) ? 1u : 0u);
    const bool half = bit(s, drop - 1);
    bool below_half = !exact;
    for (int i = drop - 2; i >= 0 && !below_half; --i) below_half = bit(s, i);
    if (half && (below_half || (m & 1u) != 0)) ++m;
    const double magnitude = std::ldexp(static_cast<double>(m), last);  // m <= 2^53: exact, or infinite
    return negative ? -magnitude : magnitude;
}

// floor(a·2^k / b) for magnitudes, k of either sign, and whether it is exact.
inline Integer scaled_quotient(const Integer& a, const Integer& b, int k, bool& exact) {
    Integer q, rest;
    if (k >= 0) {
        divide_magnitudes(shifted_left(a, k), b, q, rest);
    } else {
        divide_magnitudes(a, shifted_left(b, -k), q, rest);
    }
    exact = is_zero(rest);
    return q;
}

// p/q rounded to the nearest double, ties to even; q != 0; +0 for p = 0.
inline double rounded_quotient(const Dyadic& p, const Dyadic& q) {
    if (sign(p) == 0) return 0.0;
    // |p/q| = (P/Q)·2^e; floor(P·2^k / Q) with k so that it has 56 bits.
    const int e = p.exponent - q.exponent;
    const int k = 56 - (bit_length(p.whole) - bit_length(q.whole));
    bool exact = false;
    const Integer s = scaled_quotient(p.whole, q.whole, k, exact);
    return round_scaled(s, k - e, exact, p.whole.negative != q.whole.negative);
}

// sqrt(p/q) rounded to the nearest double, ties to even; p >= 0, q > 0.
inline double rounded_square_root(const Dyadic& p, const Dyadic& q) {
    if (sign(p) == 0) return 0.0;
    // p/q = (P/Q)·2^e with e made even; then sqrt(P·4^k / Q)·2^(e/2 - k),
    // with k so that P·4^k / Q has at least 112 bits and its root 56.
    Integer P = p.whole;
    int e = p.exponent - q.exponent;
    if (e % 2 != 0) {
        P = shifted_left(P, 1);
        e -= 1;
    }
    const int need = 114 - (bit_length(P) - bit_length(q.whole));
    const int k = need >= 0 ? (need + 1) / 2 : -(-need / 2);
    bool exact = false;
    const Integer x = scaled_quotient(P, q.whole, 2 * k, exact);
    const Integer s = integer_square_root(x);
    exact = exact && compare_magnitude(multiply(s, s), x) == 0;
    return round_scaled(s, k - e / 2, exact, false);
}

// How far below and above x its interval reaches: halfway to the next double
// in that direction, so that the interval is exactly the reals that round to
// x. Past the largest double the next one would be 2^1024, as far as the
// one beneath it.
inline Dyadic reach_below(double x) {
    const double max = std::numeric_limits<double>::max();
    const double gap = x == -max ? std::nextafter(x, 0.0) - x : x - std::nextafter(x, -INFINITY);
    Dyadic h = dyadic(gap);
    h.exponent -= 1;
    return h;
}
inline Dyadic reach_above(double x) {
    const double max = std::numeric_limits<double>::max();
    const double gap = x == max ? x - std::nextafter(x, 0.0) : std::nextafter(x, INFINITY) - x;
    Dyadic h = dyadic(gap);
    h.exponent -= 1;
    return h;
}

}  // namespace geometry::testing
