// Exact arithmetic on doubles for the geometry's decisions and roundings.
//
// A number is held as a sum of digits d_p · 2^(48p), each digit a whole
// number stored in a double. Every operation keeps every intermediate a
// whole number below 2^53 in magnitude, where doubles are exact: two digits
// are multiplied through their halves of 24 bits, whose products stay below
// 2^49. So sums, differences and products of such numbers are exact,
// whatever the size of the doubles they came from, and they need nothing of
// the machine but IEEE 754 doubles (no fused multiply-add, whose library
// versions are not all correctly rounded); the positions p play the part of
// a binary exponent, which is what lets a coordinate of 1e300 and one of
// 1e-300 meet in one product.
//
// Exact<Degree> holds the values of a polynomial of that degree in doubles:
// a double, or a sum or difference of a few, is of degree 1; the product of a
// degree-a and a degree-b number is of degree a + b. Every double is a whole
// multiple of 2^-1074, and the numbers here are sums of a few doubles or of
// powers of two no smaller than 2^-1075, below 2^1026 in magnitude. So a
// degree-d number is a whole multiple of 2^(-1075d), at position -23d
// (-1104d <= -1075d) or above, and its magnitude, below 2^(1026d) times the
// few terms summed, keeps its top digit below position 22d. The digits of
// positions -23d to 23d therefore hold every number of degree d exactly, and
// no operation here ever reaches outside them.
//
// The representation is normalized after every operation: digits below the
// top one lie in [0, 2^48), the top one is a nonzero whole number of
// magnitude at most 2^48 that carries the sign, and zero has no digits.
//
// As everywhere in the geometry, a routine's output is its last argument:
// assign(x, out), add(a, b, out), multiply(a, b, out).
#pragma once

#include <cassert>
#include <cfloat>
#include <cmath>
#include <limits>

namespace geometry::detail {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::radix == 2 &&
                  std::numeric_limits<double>::digits == 53 &&
                  std::numeric_limits<double>::min_exponent == -1021 &&
                  std::numeric_limits<double>::max_exponent == 1024,
              "doubles are IEEE 754 binary64");
static_assert(std::numeric_limits<double>::has_denorm == std::denorm_present, "subnormal doubles exist");
// x87 arithmetic (32-bit x86 without SSE2) rounds to 64-bit significands
// first: the error-free transformations and the digit arithmetic would
// compute other bits. Such a target must build with -msse2 -mfpmath=sse.
static_assert(
    FLT_EVAL_METHOD == 0,
    "the geometry needs IEEE 754 binary64 arithmetic in which each double operation is rounded to a "
    "double, not to a wider format (FLT_EVAL_METHOD == 0); on 32-bit x86 build with -msse2 -mfpmath=sse");

inline constexpr int digit_bits = 48;
inline constexpr double radix = 0x1p48;
inline constexpr double inverse_radix = 0x1p-48;
// Positions per degree on each side of the units digit (see above).
inline constexpr int reach = 23;
// A double's last place and half of it lie at or above 2^-1075.
inline constexpr int lowest_half_unit = -1075;
static_assert(-reach * digit_bits <= lowest_half_unit,
              "the lowest position holds half the smallest subnormal");
static_assert((reach - 1) * digit_bits >= 1026 + 30, "the top digit of a degree-1 number has room to spare");

template <int Degree>
struct Exact {
    static_assert(Degree >= 1);
    static constexpr int first = -reach * Degree;
    static constexpr int last = reach * Degree;
    // digit[p - first] is the digit of position p, for p in [low, high];
    // the others are not kept. low > high is zero.
    double digit[last - first + 1];
    int low = 0;
    int high = -1;
};

template <int D>
double& at(Exact<D>& e, int p) {
    assert(p >= Exact<D>::first && p <= Exact<D>::last);  // the bound argued above
    return e.digit[p - Exact<D>::first];
}
template <int D>
double digit_at(const Exact<D>& e, int p) {
    return p < e.low || p > e.high ? 0.0 : e.digit[p - Exact<D>::first];
}

inline int floor_div(int n, int d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// floor(v) for a whole-valued or fractional v below 2^62 in magnitude,
// through the conversion toward zero to a 64-bit integer: exact, and one
// instruction where std::floor would be a library call.
inline double floor_small(double v) {
    const double t = static_cast<double>(static_cast<long long>(v));
    return t > v ? t - 1.0 : t;
}

// Carries every digit below the top one into [0, 2^48) and lets the top one,
// extended upwards if it grows past 2^48, carry the sign. The digits may be
// any whole numbers below 2^53 - 2^48 in magnitude on entry; a digit plus a
// carry (below 2^5) then stays below 2^53. The carry runs through 64-bit
// integers, where each digit's conversion is exact (a whole number below
// 2^53) and floor(v / 2^48) is one arithmetic shift (C++20 defines the
// shift of a negative number so, and v & (2^48 - 1) as v modulo 2^48 in
// two's complement): the chain from one digit to the next is an integer
// add and a shift, where the floor of a double would put two conversions
// and a comparison on it.
inline constexpr long long digit_mask = (1LL << digit_bits) - 1;

template <int D>
void carry(Exact<D>& e) {
    assert(e.low >= Exact<D>::first && e.high <= Exact<D>::last);
    long long c = 0;
    double* d = e.digit + (e.low - Exact<D>::first);
    for (int i = 0; i < e.high - e.low; ++i) {
        const long long v = static_cast<long long>(d[i]) + c;
        c = v >> digit_bits;
        d[i] = static_cast<double>(v & digit_mask);
    }
    double top = at(e, e.high) + static_cast<double>(c);
    while (std::fabs(top) > radix) {
        const double t = floor_small(top * inverse_radix);
        at(e, e.high) = top - t * radix;
        at(e, ++e.high) = t;
        top = t;
    }
    at(e, e.high) = top;
}

// Drops zero digits at both ends of carried digits, and folds a top digit
// of -1 into the digit below it (-2^48 + d is a digit in [-2^48, 0)), so
// that the top digit is never a bare sign.
template <int D>
void trim(Exact<D>& e) {
    for (;;) {
        if (e.high < e.low) return;
        const double top = at(e, e.high);
        if (top == 0.0) {
            --e.high;
        } else if (top == -1.0 && e.high > e.low) {
            --e.high;
            at(e, e.high) -= radix;
        } else {
            break;
        }
    }
    while (at(e, e.low) == 0.0) ++e.low;
}

// carry, then trim.
template <int D>
void normalize(Exact<D>& e) {
    if (e.low > e.high) return;
    carry(e);
    trim(e);
}

// -1, 0 or +1: the sign of the top digit, as the digits below it are
// nonnegative and worth less than one unit of it.
template <int D>
int sign(const Exact<D>& e) {
    if (e.low > e.high) return 0;
    return digit_at(e, e.high) > 0.0 ? 1 : -1;
}

// x exactly, as a number of degree 1.
inline void assign(double x, Exact<1>& out) {
    out.low = 0;
    out.high = -1;
    if (x == 0.0) return;
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e);  // |x| = f·2^e, f in [0.5, 1)
    // |x| = m·2^lowest with m whole and below 2^53: its last place, which
    // for a subnormal is 2^-1074.
    const int lowest = e - 53 > -1074 ? e - 53 : -1074;
    const int p = floor_div(lowest, digit_bits);
    // |x|·2^-48p = m·2^s with s = lowest - 48p in [0, 48): below 2^101, and
    // exact. For a normal x, m = f·2^53.
    const double v = lowest == e - 53 ? f * 0x1p53 * static_cast<double>(1ULL << (lowest - p * digit_bits))
                                      : std::ldexp(f, e - p * digit_bits);
    const double d2 = floor_small(v * 0x1p-96);
    const double r = v - d2 * 0x1p96;
    const double d1 = floor_small(r * inverse_radix);
    const double d0 = r - d1 * radix;
    const double s = x < 0.0 ? -1.0 : 1.0;
    out.low = p;
    out.high = p + 2;
    at(out, p) = s * d0;
    at(out, p + 1) = s * d1;
    at(out, p + 2) = s * d2;
    normalize(out);
}

// 2^k exactly, for k from -1075·D up to 1024·D.
template <int D>
void assign_power_of_two(int k, Exact<D>& out) {
    const int p = floor_div(k, digit_bits);
    out.low = p;
    out.high = p;
    at(out, p) = std::ldexp(1.0, k - p * digit_bits);
}

template <int D>
void assign_zero(Exact<D>& out) {
    out.low = 0;
    out.high = -1;
}

// out = a, copying only the digits in use.
template <int D>
void copy(const Exact<D>& a, Exact<D>& out) {
    out.low = a.low;
    out.high = a.high;
    for (int p = a.low; p <= a.high; ++p) at(out, p) = digit_at(a, p);
}

// out = a + s·b, s = +1 or -1. out may be a or b.
template <int D>
void add(const Exact<D>& a, const Exact<D>& b, Exact<D>& out, double s = 1.0) {
    if (a.low > a.high && b.low > b.high) {
        out.low = 0;
        out.high = -1;
        return;
    }
    const int low = a.low > a.high ? b.low : b.low > b.high ? a.low : a.low < b.low ? a.low : b.low;
    const int high = a.low > a.high ? b.high : b.low > b.high ? a.high : a.high > b.high ? a.high : b.high;
    // Both operands are read at a position before out's digit there is written.
    for (int p = low; p <= high; ++p) {
        const double v = digit_at(a, p) + s * digit_at(b, p);  // each at most 2^48: exact
        out.digit[p - Exact<D>::first] = v;
    }
    out.low = low;
    out.high = high;
    normalize(out);
}

template <int D>
void subtract(const Exact<D>& a, const Exact<D>& b, Exact<D>& out) {
    add(a, b, out, -1.0);
}

template <int D>
void negate(Exact<D>& e) {
    for (int p = e.low; p <= e.high; ++p) at(e, p) = -at(e, p);
    normalize(e);
}

// A term of a product: a whole number x of magnitude at most 2^48 (a digit
// as it is, or balanced), as x1·2^24 + x0 with x0 in [0, 2^24) and
// |x1| <= 2^24, split in 64-bit integers (x1 = x >> 24, floor(x / 2^24),
// and x0 = x & (2^24 - 1), x modulo 2^24, as C++20 defines them) and kept
// in ints, with its position relative to the operand's lowest digit.
struct Term {
    int index;
    int high, low;  // |high| <= 2^24 and low < 2^24: both fit an int of 32 bits
};
inline constexpr long long half_mask = (1LL << 24) - 1;
static_assert(std::numeric_limits<int>::digits >= 31);

inline Term term(int index, long long x) {
    return {index, static_cast<int>(x >> 24), static_cast<int>(x & half_mask)};
}

// The digits of e recoded into balanced form, zero digits left out: a digit
// plus the carry from below, v (a whole number of magnitude at most 2^48 + 1,
// exact in a 64-bit integer), becomes v - c·2^48 with c = floor((v + 2^47) /
// 2^48), in [-2^47, 2^47), and sends c (-1, 0 or 1) up. The top digit's carry
// becomes one more term, one place above. Long runs of 2^48 - 1 that a
// difference of far-apart numbers leaves (2^1000 - 2^-1000 has forty of
// them) recode to zeros, so such numbers keep only a few terms. Each term is
// written and kept only if it is not 0, without a branch. Returns the number
// of terms, at most the digits plus one.
template <int D>
int balanced_terms(const Exact<D>& e, Term* out) {
    int n = 0;
    long long c = 0;
    const int digits = e.high - e.low + 1;
    const double* d = e.digit + (e.low - Exact<D>::first);
    for (int i = 0; i < digits; ++i) {
        long long v = static_cast<long long>(d[i]) + c;
        c = (v + (1LL << 47)) >> digit_bits;
        v -= c * (1LL << digit_bits);
        out[n] = term(i, v);
        n += v != 0;
    }
    out[n] = term(digits, c);
    n += c != 0;
    return n;
}

// The digits of e as they are, zero digits left out: the terms of a short
// number, where recoding them would cost more than the zeros it skips.
// Returns the number of terms.
template <int D>
int digit_terms(const Exact<D>& e, Term* out) {
    int n = 0;
    const int digits = e.high - e.low + 1;
    const double* d = e.digit + (e.low - Exact<D>::first);
    for (int i = 0; i < digits; ++i) {
        out[n] = term(i, static_cast<long long>(d[i]));
        n += d[i] != 0.0;
    }
    return n;
}

// Numbers whose digit counts multiply to at most this many are multiplied
// digit by digit as they are (measured: below it the recoding costs more
// than the zero digits it skips), longer ones through their balanced terms.
inline constexpr int short_product = 36;

// out = a·b; out must not be a or b. The terms of a and b (their digits,
// or for longer numbers their balanced digits), each of a's times each of
// b's added into 64-bit integer columns, which are then carried once into
// out's digits. With terms x and y as above,
// x·y = (x1·y1 + m1)·2^48 + (m0·2^24 + x0·y0), where m = x1·y0 + x0·y1
// (|m| <= 2^49) = m1·2^24 + m0 (m1 = m >> 24, |m1| <= 2^25; m0 in
// [0, 2^24)): each term product adds to one column less than 2^49 (its low
// part) and to the next at most 2^48 + 2^25 (its high part); the terms of
// each operand have distinct positions, so a row (one of a's terms) adds
// less than 2^50 to a column, and the rows, at most a's digits plus one, keep
// every column below 2^58 in magnitude: no column overflows, and none needs
// carrying before the end. The columns run from the lowest terms' product
// to one above the highest's (its high part): out's digits there, within its
// positions (a number of degree A + B has its top digit below position
// 22(A + B), and the terms of a and b reach at most one place above theirs,
// so one more place holds the highest high part). The carry into digits
// (below the top column, v modulo 2^48 and floor(v / 2^48) as in carry)
// leaves a top that is extended upwards while it exceeds 2^48, as carry
// does, and out is then normalized.
// The terms of a number for its products, each kind (its digits as they
// are, or balanced) formed once, when a product first asks for it, with
// positions relative to the lowest term: a number that takes part in
// several products is recoded once. It refers to the number, which must
// stay as it is while the terms are in use.
template <int D>
class Factor {
public:
    explicit Factor(const Exact<D>& e) : e_(e) {}
    const Exact<D>& number() const { return e_; }
    int digits() const { return e_.high - e_.low + 1; }
    // The terms of one kind: their count, and in base the lowest term's
    // position above the number's lowest digit. The terms of the kind asked
    // for last are kept (a number's products nearly always ask for one).
    const Term* terms(bool as_digits, int& count, int& base) {
        if (count_ < 0 || as_digits != as_digits_) {
            count_ = as_digits ? digit_terms(e_, term_) : balanced_terms(e_, term_);
            assert(count_ > 0);  // nonzero numbers have nonzero terms
            as_digits_ = as_digits;
            base_ = term_[0].index;
            for (int i = 0; i < count_; ++i) term_[i].index -= base_;
        }
        count = count_;
        base = base_;
        return term_;
    }

private:
    const Exact<D>& e_;
    Term term_[Exact<D>::last - Exact<D>::first + 2];
    int count_ = -1;
    int base_ = 0;
    bool as_digits_ = false;
};

template <int A, int B>
void multiply(Factor<A>& a, Factor<B>& b, Exact<A + B>& out) {
    out.low = 0;
    out.high = -1;
    if (sign(a.number()) == 0 || sign(b.number()) == 0) return;
    static_assert((Exact<A>::last - Exact<A>::first + 2) * 0x1p50 <= 0x1p58,
                  "the rows keep every column below 2^58");
    const bool short_numbers = a.digits() * b.digits() <= short_product;
    int n = 0, m = 0, x_base = 0, y_base = 0;
    const Term* x = a.terms(short_numbers, n, x_base);
    const Term* y = b.terms(short_numbers, m, y_base);
    out.low = a.number().low + b.number().low + x_base + y_base;
    out.high = out.low + x[n - 1].index + y[m - 1].index + 1;
    assert(out.low >= Exact<A + B>::first && out.high <= Exact<A + B>::last);
    constexpr int out_size = Exact<A + B>::last - Exact<A + B>::first + 1;
    long long column[out_size];
    const int top = out.high - out.low;
    for (int k = 0; k <= top; ++k) column[k] = 0;
    for (int i = 0; i < n; ++i) {
        const Term& xt = x[i];
        const long long x_high = xt.high, x_low = xt.low;  // each product of halves in 64 bits
        long long* row = column + xt.index;
        for (int j = 0; j < m; ++j) {
            const Term& yt = y[j];
            const long long middle = x_high * yt.low + x_low * yt.high;
            row[yt.index] += ((middle & half_mask) << 24) + x_low * yt.low;
            row[yt.index + 1] += x_high * yt.high + (middle >> 24);
        }
    }
    double* digit = out.digit + (out.low - Exact<A + B>::first);
    long long c = 0;
    for (int k = 0; k < top; ++k) {
        const long long v = column[k] + c;
        c = v >> digit_bits;
        digit[k] = static_cast<double>(v & digit_mask);
    }
    long long high = column[top] + c;
    constexpr long long digit_radix = 1LL << digit_bits;
    while (high > digit_radix || high < -digit_radix) {
        at(out, out.high) = static_cast<double>(high & digit_mask);
        high >>= digit_bits;
        ++out.high;
    }
    at(out, out.high) = static_cast<double>(high);
    trim(out);
}

// out = a·b for numbers in one product alone (a square takes its terms
// once); out must not be a or b.
template <int A, int B>
void multiply(const Exact<A>& a, const Exact<B>& b, Exact<A + B>& out) {
    Factor<A> fa(a);
    if constexpr (A == B) {
        if (&a == &b) {
            multiply(fa, fa, out);
            return;
        }
    }
    Factor<B> fb(b);
    multiply(fa, fb, out);
}

// A number as m·2^exponent with m a double of magnitude at least 1, from its
// top three digits: m's relative error is below 2^-51 (two roundings and the
// digits left out, worth less than 2^-96 of the top one).
struct Approximation {
    double mantissa;
    int exponent;
};

template <int D>
Approximation approximate(const Exact<D>& e) {
    const int h = e.high;
    double m = digit_at(e, h - 2) * 0x1p-96;
    m += digit_at(e, h - 1) * inverse_radix;
    m += digit_at(e, h);
    return {m, h * digit_bits};
}

}  // namespace geometry::detail
