// The geometry's arithmetic on its own, against the independent reference
// of exact_reference.hpp: the exact numbers of 48-bit digits (normalizing,
// sums, products wide enough to carry between rows, signs), the pairs of
// doubles made from them, and the bounded pairs of the quick path, whose
// every result must hold the exact value within its bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "bounded.hpp"
#include "double_double.hpp"
#include "exact.hpp"
#include "exact_reference.hpp"
#include "quick_cases.hpp"

namespace {

using geometry::detail::Bounded;
using geometry::detail::Exact;
namespace ref = geometry::testing;

// The value of an exact number, digit by digit.
template <int D>
ref::Dyadic value(const Exact<D>& e) {
    ref::Dyadic sum;
    for (int p = e.low; p <= e.high; ++p) {
        ref::Dyadic d = ref::dyadic(geometry::detail::digit_at(e, p));
        d.exponent += 48 * p;
        sum = ref::add(sum, d);
    }
    return sum;
}

// Whether e is normalized: digits below the top in [0, 2^48), the top one
// whole, nonzero and at most 2^48 in magnitude, and not a bare -1 above
// other digits.
template <int D>
bool normalized(const Exact<D>& e) {
    if (e.low > e.high) return true;
    for (int p = e.low; p < e.high; ++p) {
        const double d = geometry::detail::digit_at(e, p);
        if (!(d >= 0 && d < 0x1p48 && d == std::floor(d))) return false;
    }
    const double top = geometry::detail::digit_at(e, e.high);
    return top != 0 && std::fabs(top) <= 0x1p48 && top == std::floor(top) &&
           geometry::detail::digit_at(e, e.low) != 0;
}

// Raw digits before normalizing: random patterns, runs of 2^48 - 1 that
// carry all the way, digits of both signs, and a top digit of -1.
template <int D>
void raw(ref::Stream& s, Exact<D>& e) {
    const int n = s.whole(1, 8);
    e.low = s.whole(-20, 15);
    e.high = e.low + n - 1;
    const int kind = s.whole(0, 3);
    for (int p = e.low; p <= e.high; ++p) {
        double d = static_cast<double>(s.next() >> 16);  // [0, 2^48)
        if (kind == 1) d = 0x1p48 - 1;
        if (kind == 2) d = s.whole(0, 1) ? -d : d;
        geometry::detail::at(e, p) = d;
    }
    if (kind == 3) geometry::detail::at(e, e.high) = -1;
    if (kind == 1 && s.whole(0, 1)) geometry::detail::at(e, e.high) = s.whole(0, 1) ? 0x1p48 : -0x1p48;
}

TEST(Arithmetic, ExactNumbersAgreeWithTheReference) {
    ref::Stream s(31);
    for (int i = 0; i < 3000; ++i) {
        Exact<3> a, b;
        raw(s, a);
        raw(s, b);
        const ref::Dyadic va = value(a), vb = value(b);
        geometry::detail::normalize(a);
        geometry::detail::normalize(b);
        ASSERT_TRUE(normalized(a) && normalized(b)) << i;
        ASSERT_EQ(ref::compare(value(a), va), 0) << "normalize, case " << i;
        ASSERT_EQ(sign(a), ref::sign(va)) << "sign, case " << i;

        Exact<3> sum, difference;
        add(a, b, sum);
        subtract(a, b, difference);
        ASSERT_TRUE(normalized(sum) && normalized(difference)) << i;
        ASSERT_EQ(ref::compare(value(sum), ref::add(va, vb)), 0) << "sum, case " << i;
        ASSERT_EQ(ref::compare(value(difference), ref::subtract(va, vb)), 0) << "difference, case " << i;

        Exact<6> product;
        multiply(a, b, product);
        ASSERT_TRUE(normalized(product)) << i;
        ASSERT_EQ(ref::compare(value(product), ref::multiply(va, vb)), 0) << "product, case " << i;
    }
}

TEST(Arithmetic, WideProductsCarryBetweenRows) {
    // Forty digits each way: every column takes more rows than fit between
    // two carries (three times as many at the middle). Digits of 2^48 - 1 recode to a few balanced terms;
    // digits just below and just above 2^47 stay (or become) balanced digits near ±2^47, so every row and
    // column is full.
    const double digits[] = {0x1p48 - 1, 0x1p47 - 1, 0x1p47 + 1, 0x1p47};
    for (double digit : digits) {
        Exact<3> a, b;
        a.low = b.low = -20;
        a.high = b.high = 19;
        for (int p = -20; p <= 19; ++p) {
            geometry::detail::at(a, p) = digit;
            geometry::detail::at(b, p) = digit;
        }
        geometry::detail::at(b, 19) = -digit;
        const ref::Dyadic va = value(a), vb = value(b);
        Exact<6> product;
        multiply(a, b, product);
        EXPECT_TRUE(normalized(product)) << std::hexfloat << digit;
        EXPECT_EQ(ref::compare(value(product), ref::multiply(va, vb)), 0) << std::hexfloat << digit;
        multiply(b, b, product);
        EXPECT_TRUE(normalized(product)) << std::hexfloat << digit;
        EXPECT_EQ(ref::compare(value(product), ref::multiply(vb, vb)), 0) << std::hexfloat << digit;
    }
}

TEST(Arithmetic, DoublesAndPowersOfTwoAreExact) {
    ref::Stream s(32);
    for (int i = 0; i < 3000; ++i) {
        const double x = s.real(s.whole(-1074, 1023));
        Exact<1> e;
        assign(x, e);
        ASSERT_TRUE(normalized(e));
        ASSERT_EQ(ref::compare(value(e), ref::dyadic(x)), 0) << std::hexfloat << x;
        const int k = s.whole(-1075, 1024);
        assign_power_of_two(k, e);
        ASSERT_EQ(ref::compare(value(e), ref::power_of_two(k)), 0) << k;
    }
}

// |a - b| <= bound · |b|, bound a power of two.
bool within(const ref::Dyadic& a, const ref::Dyadic& b, int bound_exponent) {
    ref::Dyadic allowed = ref::magnitude(b);
    allowed.exponent += bound_exponent;
    return ref::compare(ref::magnitude(ref::subtract(a, b)), allowed) <= 0;
}

ref::Dyadic value(const geometry::detail::Pair& p) {
    ref::Dyadic v = ref::add(ref::dyadic(p.hi), ref::dyadic(p.lo));
    v.exponent += p.exponent;
    return v;
}

TEST(Arithmetic, PairsOfExactNumbersAreWithin2ToTheMinus104) {
    ref::Stream s(33);
    for (int i = 0; i < 3000; ++i) {
        Exact<3> a;
        raw(s, a);
        geometry::detail::normalize(a);
        if (sign(a) == 0) continue;
        ASSERT_TRUE(within(value(geometry::detail::pair_of(a)), value(a), -104)) << i;
    }
}

ref::Dyadic value(const Bounded& b) { return ref::add(ref::dyadic(b.hi), ref::dyadic(b.lo)); }

// |v - b| <= b.error·(1 + 2^-40), the test's own allowance for the rounding
// of the bound (see bounded.hpp), and b a pair.
bool holds(const ref::Dyadic& v, const Bounded& b) {
    if (!geometry::detail::is_pair(b.hi, b.lo)) return false;
    return ref::compare(ref::magnitude(ref::subtract(v, value(b))),
                        ref::dyadic(b.error * geometry::detail::bound_slack)) <= 0;
}

// Operands with an error of their own: the exact value is moved within it.
struct Operand {
    Bounded b;
    ref::Dyadic v;
};

Operand operand(ref::Stream& s, int scale) {
    const double x = s.real(scale), y = s.real(scale - s.whole(0, 60));
    Bounded b = geometry::detail::exact_sum(x, y);
    ref::Dyadic v = ref::add(ref::dyadic(x), ref::dyadic(y));
    if (s.whole(0, 1)) {  // an error of up to 2^-70 of it, and the value somewhere within
        const double moved = std::ldexp(s.real(0), -70) * std::fabs(b.hi);
        b.error = std::fabs(moved);
        v = ref::add(v, ref::dyadic(moved * std::ldexp(1.0, -s.whole(0, 3))));
    }
    return {b, v};
}

TEST(Arithmetic, BoundedPairsHoldTheExactValue) {
    ref::Stream s(34);
    for (int i = 0; i < 3000; ++i) {
        const int scale = s.whole(-300, 250);
        const Operand a = operand(s, scale), b = operand(s, scale + s.whole(-60, 60));
        using geometry::detail::minus;
        using geometry::detail::plus;
        using geometry::detail::times;
        ASSERT_TRUE(holds(ref::add(a.v, b.v), plus(a.b, b.b))) << "sum, case " << i;
        ASSERT_TRUE(holds(ref::subtract(a.v, b.v), minus(a.b, b.b))) << "difference, case " << i;
        ASSERT_TRUE(holds(ref::multiply(a.v, b.v), times(a.b, b.b))) << "product, case " << i;
        // The quotient q of a/b: |a - q·b| <= error·|b|, to the bound's
        // first order (the values here have errors far below 2^-20 of them).
        const Bounded q = geometry::detail::over(a.b, b.b);
        if (q.error < INFINITY) {
            const ref::Dyadic residue = ref::subtract(a.v, ref::multiply(value(q), b.v));
            ref::Dyadic allowed =
                ref::multiply(ref::magnitude(b.v), ref::dyadic(q.error * geometry::detail::bound_slack));
            ASSERT_LE(ref::compare(ref::magnitude(residue), allowed), 0) << "quotient, case " << i;
        }
        // The root r of |a|: (r - e)² <= |a| <= (r + e)².
        const Bounded m = a.b.hi < 0 ? geometry::detail::negated(a.b) : a.b;
        const ref::Dyadic mv = a.b.hi < 0 ? ref::negated(a.v) : a.v;
        const Bounded r = geometry::detail::root(m);
        if (r.error < INFINITY) {
            const ref::Dyadic e = ref::dyadic(r.error * geometry::detail::bound_slack);
            const ref::Dyadic low = ref::subtract(value(r), e), high = ref::add(value(r), e);
            ASSERT_LE(ref::compare(ref::multiply(low, low), mv), 0) << "root, case " << i;
            ASSERT_GE(ref::compare(ref::multiply(high, high), mv), 0) << "root, case " << i;
        }
    }
}

// The distilled area a·d - b·c of nearly equal products, as the quick path
// forms it for thin triangles: from exact doubles (the differences' low
// parts 0, the short form) and from exact pairs (two-sums of coordinates far
// apart in size, the sixteen-term form), its value held within its bound,
// which is far below the area itself (2^-80 of it: the quick path asks
// for 2^-66).
TEST(Arithmetic, DistilledAreasHoldTheExactValue) {
    ref::Stream s(38);
    int lows_rounded = 0;  // areas whose low parts' sum was rounded
    for (int i = 0; i < 20000; ++i) {
        const int scale = s.whole(0, 3) == 0 ? s.whole(-545, -500) : s.whole(-200, 200);  // some underflow
        const bool pairs = s.whole(0, 1) != 0;
        auto side = [&](double x) {
            // x, or x as the exact sum of a coordinate and a far smaller one.
            if (!pairs) return geometry::detail::exact_sum(x, 0.0);
            return geometry::detail::exact_sum(x, std::ldexp(s.real(0), std::ilogb(x) - s.whole(54, 90)));
        };
        // b next to a, or of other digits (so that the products' low parts
        // have other last places), c making b·c nearly a·d; or c of its own,
        // so that the products' high parts do not cancel.
        const int kind = s.whole(0, 2);
        const double a = s.real(scale), d = s.real(scale - s.whole(0, 4));
        const double b = kind == 0 ? std::nextafter(a, s.whole(0, 1) ? INFINITY : -INFINITY)
                                   : s.real(scale + s.whole(-3, 3));
        const double c = kind == 2 ? s.real(scale) : ref::step(a * d / b, s.whole(-3, 3));
        if (!std::isfinite(c) || a == 0.0 || b == 0.0 || c == 0.0 || d == 0.0)
            continue;  // a draw that made nothing
        const Bounded ab = side(a), db = side(d), bb = side(b), cb = side(c);
        const ref::Dyadic v =
            ref::subtract(ref::multiply(value(ab), value(db)), ref::multiply(value(bb), value(cb)));
        const Bounded area = geometry::detail::distilled_cross(ab, db, bb, cb);
        ASSERT_TRUE(holds(v, area)) << std::hexfloat << "case " << i << ": " << ab.hi << " + " << ab.lo
                                    << ", " << db.hi << " + " << db.lo << ", " << bb.hi << " + " << bb.lo
                                    << ", " << cb.hi << " + " << cb.lo;
        ASSERT_LE(area.error, 0x1p-80 * std::fabs(area.hi) + 16 * geometry::detail::bounded_floor)
            << "case " << i;
        lows_rounded += area.error > 16 * geometry::detail::bounded_floor;
    }
    EXPECT_GT(lows_rounded, 1000);
}

// hi with lo at half an ulp of it, or a little less, on hi's side: the
// operands whose low parts' sum rounds the most.
Bounded with_half_ulp(ref::Stream& s, double hi) {
    const double half = std::ldexp(1.0, std::ilogb(hi) - 53);
    const double f = s.whole(0, 1) ? 1.0 : 1.0 - std::ldexp(std::fabs(s.real(0)), -s.whole(1, 8));
    return geometry::detail::exact_sum(hi, std::copysign(half * f, hi));
}

// A sum's own roundings at their largest: two operands of one sign with lo
// at half an ulp, the larger just above a power of two (where its last
// place is widest against it) and the smaller 2 to 64 times below, or the
// high parts moved so that their sum lands on a tie or one unit short of
// it. There the low parts' sum and its join to the high parts' error both
// round by nearly half an ulp of what they are, which together reach above
// 2^-105 of the operands, close to the 3u² (2^-104.4) that plus allows.
TEST(Arithmetic, SumsAtTheirWorstHoldTheExactValue) {
    ref::Stream s(37);
    // Errs by 2^-104.86 of |a.hi| + |b.hi|.
    const Bounded a0 = geometry::detail::exact_sum(-0x1.0000000000006p-1, -0x1.ca081dac557d3p-55);
    const Bounded b0 = geometry::detail::exact_sum(-0x1.0000000000001p+1, -0x1.94008b30a30e6p-53);
    int worst = 0;  // sums that need more than 2^-105 of |a.hi| + |b.hi|
    for (int i = 0; i < 20000; ++i) {
        Bounded a = a0, b = b0;
        if (i > 0) {
            const int scale = s.whole(-300, 250);
            const double sign = s.whole(0, 1) ? 1.0 : -1.0;
            b = with_half_ulp(s, std::copysign(std::fabs(s.real(scale)), sign));
            const int top = std::ilogb(b.hi);
            if (s.whole(0, 1)) {
                const double power = std::ldexp(1.0, top);
                b = with_half_ulp(s, sign * (power + std::fabs(std::ldexp(s.real(top), -s.whole(1, 12)))));
                a = with_half_ulp(s, sign * std::fabs(s.real(top - s.whole(1, 6))));
            } else {
                a = with_half_ulp(s, sign * std::fabs(s.real(top - s.whole(0, 2))));
                double sum = 0, e = 0;
                geometry::detail::two_sum(a.hi, b.hi, sum, e);
                const double tie = std::ldexp(1.0, std::ilogb(sum) - 53);
                const double short_by = s.whole(0, 1) ? std::ldexp(1.0, std::ilogb(a.hi) - 52) : 0.0;
                const double moved = a.hi + (std::copysign(tie - short_by, sign) - e);
                if (std::ilogb(moved) == std::ilogb(a.hi)) a = with_half_ulp(s, moved);
            }
        }
        const ref::Dyadic v = ref::add(value(a), value(b));
        const Bounded sum = geometry::detail::plus(a, b);
        ASSERT_TRUE(holds(v, sum)) << std::hexfloat << "plus, case " << i << ": " << a.hi << " + " << a.lo
                                   << ", " << b.hi << " + " << b.lo;
        ASSERT_TRUE(holds(v, geometry::detail::plus_same_sign(a, b)))
            << std::hexfloat << "plus_same_sign, case " << i << ": " << a.hi << " + " << a.lo << ", " << b.hi
            << " + " << b.lo;
        ref::Dyadic allowed = ref::dyadic(std::fabs(a.hi) + std::fabs(b.hi));  // exact here: one sign
        allowed.exponent -= 105;
        worst += ref::compare(ref::magnitude(ref::subtract(v, value(sum))), allowed) > 0;
    }
    EXPECT_GT(worst, 20);  // the draws reach the cases that need the bound's last bit
}

TEST(Arithmetic, CertifiedRoundingIsTheCorrectRounding) {
    ref::Stream s(35);
    int settled = 0;
    for (int i = 0; i < 3000; ++i) {
        const double x = s.real(s.whole(-400, 400)), y = s.real(s.whole(-400, 400));
        if (y == 0) continue;
        const Bounded q = geometry::detail::over(geometry::detail::exact(x), geometry::detail::exact(y));
        const std::optional<double> c = geometry::detail::certified_rounding(q);
        if (!c) continue;
        ++settled;
        ASSERT_EQ(*c, ref::rounded_quotient(ref::dyadic(x), ref::dyadic(y)))
            << std::hexfloat << x << " / " << y;
    }
    EXPECT_GT(settled, 2500);  // the quick path settles nearly every quotient
    // A tie is never settled: 1 + 2^-53 lies halfway between two doubles.
    EXPECT_FALSE(geometry::detail::certified_rounding(Bounded{1.0, 0x1p-53, 0.0}));
}

// Squares of a double c moved by up to 1.1 ulps of c either way, so that
// the roots fall on both sides of c's neighbours and near the midpoints
// between them, with an error of 0 or of 2^-100 to 2^-56 of it: whatever certified_root
// settles must be the correctly rounded root at both ends of the bound.
TEST(Arithmetic, CertifiedRootIsTheCorrectlyRoundedRoot) {
    ref::Stream s(36);
    int settled = 0;
    for (int i = 0; i < 3000; ++i) {
        const double c = std::fabs(s.real(s.whole(-390, 390)));
        double p = 0, e = 0;
        geometry::detail::two_product(c, c, p, e);
        const double shift = c * geometry::detail::half_gap(c) * 2.2 * s.real(0);
        Bounded b = geometry::detail::exact_sum(p, e + shift);
        if (s.whole(0, 1)) b.error = std::ldexp(std::fabs(s.real(0)), -s.whole(56, 100)) * b.hi;
        const std::optional<double> root = geometry::detail::certified_root(b);
        if (!root) continue;
        ++settled;
        const ref::Dyadic v = value(b), allowed = ref::dyadic(b.error * geometry::detail::bound_slack);
        for (const ref::Dyadic& end : {ref::subtract(v, allowed), ref::add(v, allowed)}) {
            ASSERT_EQ(*root, ref::rounded_square_root(end, ref::dyadic(1.0)))
                << std::hexfloat << "case " << i << ": " << b.hi << " + " << b.lo;
        }
    }
    EXPECT_GT(settled, 2000);  // most are far enough from a midpoint
}

}  // namespace
