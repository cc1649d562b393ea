#include <algorithm>
#include <cmath>
#include <optional>

#include "bounded.hpp"
#include "double_double.hpp"
#include "exact.hpp"
#include "geometry/geometry.hpp"
#include "paths.hpp"
#include "rounding.hpp"

namespace geometry {

namespace {

using detail::Exact;

// The quick path takes sides in [2^-200, 2^200]: every sum or difference of
// two of them is then exact as a pair, abc stays below 2^610 and 16·area²
// below 2^816, and a nonzero difference of two of them, a whole multiple of
// 2^-252, keeps the products far above the subnormals.
constexpr double quick_low = 0x1p-200;
constexpr double quick_high = 0x1p200;

// R = abc / sqrt(16·area²) in bounded pairs, for a >= b >= c, a - b = m
// exactly and c > m: the factors of Heron's product a + b + c,
// c - (a - b), c + (a - b) and a + (b - c) are each a sum of at most three
// doubles, the two-term ones exact, and the result is settled by its bound
// or left open. The factors' products in pairs are formed side by side in
// lanes.
std::optional<double> quick_radius(double a, double b, double c, double m) {
    using detail::BoundedLanes;
    using detail::exact;
    using detail::exact_sum;
    using detail::lane;
    using detail::lanes;
    // (a + b + c, a + (b - c)) and (c - (a - b), c + (a - b)).
    const BoundedLanes outer =
        detail::plus_same_sign_lanes(lanes(exact_sum(a, b), exact_sum(b, -c)), lanes(exact(c), exact(a)));
    const BoundedLanes inner = lanes(exact_sum(c, -m), exact_sum(c, m));
    const BoundedLanes halves = detail::times_lanes(outer, inner);
    const detail::Bounded area16 = detail::times(lane(halves, 0), lane(halves, 1));
    const detail::Bounded abc = detail::exact_times(detail::exact_product(a, b), exact(c));  // ab >= 2^-400
    return detail::certified_rounding(detail::over(abc, detail::root(area16)));
}

}  // namespace

namespace detail {

std::int16_t circr_path(double l1, double l2, double l3, double& r, bool quick, Handover* handover) {
    r = 0.0;
    double a = l1, b = l2, c = l3;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0;
    if (a < b) std::swap(a, b);
    if (b < c) std::swap(b, c);
    if (a < b) std::swap(a, b);
    if (!(c > 0.0)) return 0;

    if (quick && c >= quick_low && a <= quick_high) {
        // b < a/2 (a/2 exact, a being normal) leaves c <= b < a/2 < a - b:
        // no triangle. Otherwise a - b is exact (Sterbenz), and the triangle
        // inequality c > a - b is a comparison of doubles.
        if (b < 0.5 * a) return 0;
        const double m = a - b;
        if (!(c > m)) return 0;
        if (const std::optional<double> near = quick_radius(a, b, c, m)) {
            r = *near;
            return 1;
        }
    }

    if (handover != nullptr) ++handover->outputs;
    // With a >= b >= c > 0, c > a - b is the whole triangle inequality.
    Exact<1> ea, eb, ec;
    assign(a, ea);
    assign(b, eb);
    assign(c, ec);
    Exact<1> a_minus_b;
    subtract(ea, eb, a_minus_b);
    Exact<1> excess;  // c - (a - b): positive for a triangle
    subtract(ec, a_minus_b, excess);
    if (sign(excess) <= 0) return 0;

    // R = abc / (4·area), with Heron's 16·area² as the product of
    // (a + b + c), (c - (a - b)), (c + (a - b)) and (a + (b - c)); so
    // R² = (abc)² / (16·area²), formed exactly and its root rounded once.
    Exact<1> s1, s3, s4, t;
    add(ea, eb, s1);
    add(s1, ec, s1);
    add(ec, a_minus_b, s3);
    subtract(eb, ec, t);
    add(ea, t, s4);
    // Mostly the pairs of doubles settle R = abc / sqrt(16·area²): each
    // factor is exact, so their pairs are off by 2^-104 at most.
    using detail::pair_of;
    using detail::pair_times;
    if (const std::optional<double> near = detail::settled_rounding(
            detail::pair_over(pair_times(pair_times(pair_of(ea), pair_of(eb)), pair_of(ec)),
                              detail::pair_root(pair_times(pair_times(pair_of(s1), pair_of(excess)),
                                                           pair_times(pair_of(s3), pair_of(s4))))))) {
        r = *near;
        return 1;
    }

    Exact<2> p12, p34;
    multiply(s1, excess, p12);
    multiply(s3, s4, p34);
    Exact<4> area16;
    multiply(p12, p34, area16);

    Exact<2> ab;
    multiply(ea, eb, ab);
    Exact<3> abc;
    multiply(ab, ec, abc);
    Exact<6> abc2;
    multiply(abc, abc, abc2);

    const double radius = detail::round_square_root<4>(abc2, area16);
    if (std::isinf(radius)) return 0;
    r = radius;
    return 1;
}

}  // namespace detail

std::int16_t circr(double l1, double l2, double l3, double& r) {
    return detail::circr_path(l1, l2, l3, r, true);
}

}  // namespace geometry
