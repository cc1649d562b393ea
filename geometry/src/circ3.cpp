#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "bits.hpp"
#include "bounded.hpp"
#include "bounds.hpp"
#include "double_double.hpp"
#include "exact.hpp"
#include "geometry/geometry.hpp"
#include "intervals.hpp"
#include "paths.hpp"
#include "rounding.hpp"

namespace geometry {

namespace {

using detail::Bounded;
using detail::BoundedLanes;
using detail::Exact;
using detail::Line;

// The quick path takes points whose coordinates are below 2^250 in
// magnitude: their differences are below 2^251, the products of three of
// those below 2^756, and everything else formed from them is checked to be
// finite or lies below 2^800 (see bounded.hpp).
constexpr double quick_limit = 0x1p250;

// The differences from P1 and the area, exactly, for the exact path.
struct ExactSides {
    Exact<1> x1, y1, ux, uy, vx, vy;
    Exact<2> cross;
};

void exact_sides(const detail::StoredPoint (&p)[3], ExactSides& s) {
    Exact<1> a;
    assign(p[0].x_value, s.x1);
    assign(p[0].y_value, s.y1);
    assign(p[1].x_value, a);
    subtract(a, s.x1, s.ux);
    assign(p[1].y_value, a);
    subtract(a, s.y1, s.uy);
    assign(p[2].x_value, a);
    subtract(a, s.x1, s.vx);
    assign(p[2].y_value, a);
    subtract(a, s.y1, s.vy);
    Exact<2> t;
    multiply(s.ux, s.vy, s.cross);
    multiply(s.uy, s.vx, t);
    subtract(s.cross, t, s.cross);
}

// The outputs that the quick path left open, each formed exactly and rounded
// once. With u = P2 - P1, v = P3 - P1 and d = 2 (u × v), the centre is
// P1 + w where
//   w = ((v_y |u|² - u_y |v|²) / d, (u_x |v|² - v_x |u|²) / d),
// which meets both bisector equations 2 u·w = |u|² and 2 v·w = |v|²; the
// radius is |w|. What several outputs share is formed once: d, |u|² and
// |v|² with the object, each coordinate of w·d where an output first needs
// it; and each number that takes part in several products is recoded for
// them once (Factor).
class ExactCircle {
public:
    explicit ExactCircle(const ExactSides& s)
        : s_(s), ux_(s.ux), uy_(s.uy), vx_(s.vx), vy_(s.vy), uu_terms_(uu_), vv_terms_(vv_), d_terms_(d_) {
        add(s.cross, s.cross, d_);
        Exact<2> t2;
        multiply(ux_, ux_, uu_);
        multiply(uy_, uy_, t2);
        add(uu_, t2, uu_);
        multiply(vx_, vx_, vv_);
        multiply(vy_, vy_, t2);
        add(vv_, t2, vv_);
    }
    ExactCircle(const ExactCircle&) = delete;
    ExactCircle& operator=(const ExactCircle&) = delete;

    // The centre's coordinates as single quotients, (x1·d + w_x·d) / d, so
    // that only the one rounding to a double remains (an exact 0 is +0):
    // the quotient of pairs where it settles the rounding, else the walk
    // between midpoints (round_quotient).
    double centre_x() { return centre(s_.x1, wx_d()); }
    double centre_y() { return centre(s_.y1, wy_d()); }

    // r² = |w·d|² / d², its root mostly settled by pairs of doubles; else
    // formed exactly.
    double radius() {
        using detail::Pair;
        const Pair x = detail::pair_of(wx_d()), y = detail::pair_of(wy_d()), dd = detail::pair_of(d_);
        const Pair root = detail::pair_root(
            detail::pair_over(detail::pair_plus(detail::pair_times(x, x), detail::pair_times(y, y)),
                              detail::pair_times(dd, dd)));
        if (const std::optional<double> settled = detail::settled_rounding(root)) return *settled;
        if (detail::beyond_the_doubles(root)) return detail::infinity;
        Exact<6> r2_d2, t6;
        multiply(wx_d(), wx_d(), r2_d2);
        multiply(wy_d(), wy_d(), t6);
        add(r2_d2, t6, r2_d2);
        Exact<4> d2;
        multiply(d_terms_, d_terms_, d2);
        return detail::round_square_root<4>(r2_d2, d2);
    }

private:
    double centre(const Exact<1>& p1, const Exact<3>& w_d) {
        Exact<3> centre_d;
        detail::Factor<1> p1_terms(p1);
        multiply(p1_terms, d_terms_, centre_d);
        add(centre_d, w_d, centre_d);
        return detail::round_quotient<2>(centre_d, d_);
    }
    // w·d = (v_y |u|² - u_y |v|², u_x |v|² - v_x |u|²).
    const Exact<3>& wx_d() {
        if (!have_wx_d_) {
            Exact<3> t3;
            multiply(vy_, uu_terms_, wx_d_);
            multiply(uy_, vv_terms_, t3);
            subtract(wx_d_, t3, wx_d_);
            have_wx_d_ = true;
        }
        return wx_d_;
    }
    const Exact<3>& wy_d() {
        if (!have_wy_d_) {
            Exact<3> t3;
            multiply(ux_, vv_terms_, wy_d_);
            multiply(vx_, uu_terms_, t3);
            subtract(wy_d_, t3, wy_d_);
            have_wy_d_ = true;
        }
        return wy_d_;
    }

    const ExactSides& s_;
    Exact<2> d_, uu_, vv_;  // d, |u|², |v|²
    Exact<3> wx_d_, wy_d_;
    bool have_wx_d_ = false, have_wy_d_ = false;
    detail::Factor<1> ux_, uy_, vx_, vy_;
    detail::Factor<2> uu_terms_, vv_terms_, d_terms_;
};

// What the quick path settled of the circle: each output that its bound
// proved, and for the centre a coordinate proven exactly 0; the rest is
// for the exact arithmetic.
struct SettledCircle {
    std::optional<double> x, y, r;
    bool zero_x = false, zero_y = false;
};

// The outputs in their stages: stage A's rounding where the quick path
// proved it, an exact 0, or the exact value rounded once (its quotient or
// root of pairs where that settles it, else the walk between midpoints).
// An output that rounds to an infinity ends the work: the circle is then too
// large, whatever the others are. (Not inlined: its exact numbers would
// take GCC's inlining budget from the quick path that calls it.)
[[gnu::noinline]] CircleStatus rounded_outputs(const ExactSides& s, const SettledCircle& settled, double& cx,
                                               double& cy, double& r, detail::Handover* handover) {
    ExactCircle exact(s);
    const auto counted = [&](auto&& output) {
        if (handover != nullptr) ++handover->outputs;
        return output();
    };
    const double centre_x = settled.x        ? *settled.x
                            : settled.zero_x ? 0.0
                                             : counted([&] { return exact.centre_x(); });
    if (std::isinf(centre_x)) return CircleStatus::too_large;
    const double centre_y = settled.y        ? *settled.y
                            : settled.zero_y ? 0.0
                                             : counted([&] { return exact.centre_y(); });
    if (std::isinf(centre_y)) return CircleStatus::too_large;
    const double radius = settled.r ? *settled.r : counted([&] { return exact.radius(); });
    if (std::isinf(radius)) return CircleStatus::too_large;
    cx = centre_x;
    cy = centre_y;
    r = radius;
    return CircleStatus::found;
}

// The quick path's circle (stage A of each output), from the bounded
// differences and area: into c, each output that its bound settles, the
// others left empty (all of them when the area's bound does not keep it
// from 0, as over then settles nothing). It writes into its caller's c
// rather than returning one, which GCC 12 made slower.
// The same formula as the exact path, in bounded pairs: w = (w·d) / d, the
// centre P1 + w, the radius |w|, its rounding proven from |w|² without
// forming the root (certified_root). u = (u_x, u_y) and v = (v_x, v_y), the
// differences from P1, come in lanes, and the squares of their parts, the
// two coordinates of w·d, of w and of the centre are each formed side by
// side; w·d is formed as (w_x, -w_y)·d, from u and v with their lanes
// swapped, and divided by (d, -d). The differences may be given in a unit
// of 2^k (k >= 0, `unit` = 2^k): w and the radius are then formed in that
// unit and multiplied by it, exactly or (beyond the doubles) to an
// infinity, which settles nothing. Unscaled, the differences have error 0,
// and their squares take the cheaper bound of exact_times. (always_inline:
// Clang 14 otherwise keeps it a call, with its pairs passed in memory.)
template <bool Scaled>
[[gnu::always_inline]] inline void quick_circle(SettledCircle& c, double x1, double y1, const BoundedLanes& u,
                                                const BoundedLanes& v, const Bounded& cross, double unit) {
    using detail::lane;
    using detail::lanes;
    const auto square = [](const BoundedLanes& a) {
        return Scaled ? detail::times_lanes(a, a) : detail::exact_times_lanes(a, a);
    };
    const Bounded d = detail::scaled(cross, 2.0);
    const BoundedLanes u_squared = square(u), v_squared = square(v);
    const Bounded uu = detail::plus_same_sign(lane(u_squared, 0), lane(u_squared, 1));
    const Bounded vv = detail::plus_same_sign(lane(v_squared, 0), lane(v_squared, 1));
    // (v_y, v_x) |u|² - (u_y, u_x) |v|² = (w_x, -w_y)·d.
    const BoundedLanes w_d =
        detail::minus_lanes(detail::times_lanes(lanes(lane(v, 1), lane(v, 0)), lanes(uu, uu)),
                            detail::times_lanes(lanes(lane(u, 1), lane(u, 0)), lanes(vv, vv)));
    BoundedLanes w = detail::over_lanes(w_d, lanes(d, detail::negated(d)));
    const BoundedLanes w_squared = detail::times_lanes(w, w);
    c.r = detail::certified_root(detail::plus_same_sign(lane(w_squared, 0), lane(w_squared, 1)));
    if constexpr (Scaled) {
        w = lanes(detail::scaled(lane(w, 0), unit), detail::scaled(lane(w, 1), unit));
        if (c.r) {
            *c.r *= unit;  // a normal double times 2^k: exact, or an infinity, which settles nothing
            if (std::isinf(*c.r)) c.r.reset();
        }
    }
    const BoundedLanes centre = detail::plus_lanes(lanes(detail::exact(x1), detail::exact(y1)), w);
    c.x = detail::certified_rounding(lane(centre, 0));
    c.y = detail::certified_rounding(lane(centre, 1));
}

// The quick path's circle for points beyond its range (some coordinate above
// 2^250 in magnitude), whose differences from P1 are still doubles: each
// difference, an exact pair (two-sum), is taken in the unit 2^k that puts
// the largest in [1, 2), where the bounded pairs neither overflow nor lose
// more than the absolute bounded_floor of each operation to underflow. The unit is
// at least 1: the points do not lie on one line, so the coordinates on the
// axis of one beyond 2^250 are not all equal, and a difference from P1 on
// that axis is either above 2^249 or a nonzero multiple of the last place
// of doubles above 2^249, 2^197; it is checked all the same. Each part of
// a pair is multiplied by 2^-k once, exactly or, where it falls below the
// normal doubles, within 2^-1075; their two-sum joins them exactly: each
// difference is then within 2^-1074 of its value in the unit. The decisions
// are taken before; what this leaves empty is for the exact arithmetic.
SettledCircle scaled_circle(double x1, double y1, double x2, double y2, double x3, double y3) {
    using detail::exact_sum;
    Bounded side[4] = {exact_sum(x2, -x1), exact_sum(y2, -y1), exact_sum(x3, -x1), exact_sum(y3, -y1)};
    double largest = 0.0;
    for (const Bounded& s : side) {
        if (!std::isfinite(s.hi)) return {};  // a difference beyond the doubles
        largest = std::fabs(s.hi) > largest ? std::fabs(s.hi) : largest;
    }
    if (largest == 0.0) return {};
    const int k = std::ilogb(largest);
    if (k < 0) return {};
    const double down = detail::power_of_two(-k);
    for (Bounded& s : side) {
        detail::two_sum(s.hi * down, s.lo * down, s.hi, s.lo);
        s.error = detail::bounded_floor;  // above 2^-1074, and a normal double
    }
    const Bounded cross = detail::minus(detail::times(side[0], side[3]), detail::times(side[1], side[2]));
    SettledCircle c;
    quick_circle<true>(c, x1, y1, detail::lanes(side[0], side[1]), detail::lanes(side[2], side[3]), cross,
                       detail::power_of_two(k));
    return c;
}

// Whether the centre's coordinate on one axis is exactly 0, proven: for the
// x axis, whether S = Σ s_i (y_(i+1) - y_(i+2)) is 0, and for the y axis
// S = Σ s_i (x_(i+2) - x_(i+1)), s_i = x_i² + y_i² (Cramer's rule about the
// origin: the centre is (S_x, S_y) / (2 area), the area not 0). Each
// difference is a pair (two-sum), each square a pair (Dekker), and each of
// their products splits into four exact products of doubles: 48 doubles
// whose sum is S exactly. That holds when no product loses a bit to
// underflow: for coordinates 0 or in [2^-300, 2^250], whose last places are
// at least 2^-352, every part is a whole multiple of 2^-1056 and below
// 2^760. Passes of the error-free cascade of two-sums keep the sum and
// gather it into the last place; when all the others are 0, the last is S.
// At most six passes; what they leave undecided (or a nonzero S) is for the
// exact arithmetic. Every part counts: without the differences' low parts
// the 48 doubles would sum to another number, which may be 0 where S is not
// (no family of the tests reaches such a set: it needs squared lengths
// that balance the high parts exactly, so no test shows the loss).

bool centre_is_zero(const double (&x)[3], const double (&y)[3], bool x_axis) {
    for (int i = 0; i < 3; ++i) {
        for (double c : {x[i], y[i]}) {
            if (c != 0.0 && !(std::fabs(c) >= detail::exact_terms_low)) return false;
        }
    }
    const double(&across)[3] = x_axis ? y : x;
    double t[48];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        double square[4];
        detail::two_product(x[i], x[i], square[0], square[1]);
        detail::two_product(y[i], y[i], square[2], square[3]);
        // y_(i+1) - y_(i+2) for the x axis, x_(i+2) - x_(i+1) for the y axis.
        const double from = x_axis ? across[(i + 1) % 3] : across[(i + 2) % 3];
        const double to = x_axis ? across[(i + 2) % 3] : across[(i + 1) % 3];
        double difference[2];
        detail::two_sum(from, -to, difference[0], difference[1]);
        for (double part : square) {
            for (double d : difference) {
                if (part == 0.0 || d == 0.0) continue;  // often: a difference or a square is exact
                detail::two_product(part, d, t[n], t[n + 1]);
                n += 2;
            }
        }
    }
    if (n == 0) return true;
    for (int pass = 0; pass < 6; ++pass) {
        detail::cascade(t, n);
        bool rest_zero = true;
        for (int i = 0; i < n - 1 && rest_zero; ++i) rest_zero = t[i] == 0.0;
        if (rest_zero) return t[n - 1] == 0.0;
    }
    return false;
}

// Below this the quick path's products of three differences come near the
// subnormals, where its bounds settle nothing.
constexpr double quick_low = 0x1p-250;

// The points in a unit of 2^k, when that is exact and changes nothing that
// the decisions read: every coordinate at least 2^-1021 in magnitude, before
// and after (so that each interval, half a unit in the last place or, at a
// power of two, a quarter below, scales with it; 0, the subnormals and
// 2^-1022, whose neighbours lie 2^-1074 away on both sides, keep the points
// as they are), k putting the largest magnitude in [1, 2). The circle of
// the scaled points is the circle of the points scaled, exactly, and their
// decisions are the same.
constexpr double lowest_scaled = 0x1p-1021;

bool scaled_exactly(const double (&v)[6], double top, double (&scaled)[6], int& k) {
    if (!(top >= lowest_scaled)) return false;
    k = static_cast<int>(detail::bit_cast<std::uint64_t>(top) >> 52) -
        1023;                                      // top's exponent, in [-1021, 1023]
    const double down = detail::power_of_two(-k);  // exact: -k within the powers' range
    for (int i = 0; i < 6; ++i) {
        scaled[i] = v[i] * down;  // exact while it stays normal
        if (!(std::fabs(v[i]) >= lowest_scaled && std::fabs(scaled[i]) >= lowest_scaled)) return false;
    }
    return true;
}

// c·2^k for a result of the scaled points, when that is the result of the
// points themselves: 0, or a normal double that c·2^k is exactly (a product
// by a power of two that stays normal is exact, and so is each rounding's
// image; scaling it back to c shows that nothing was rounded on the way,
// where a product just below the normal doubles may round up into them);
// otherwise a subnormal or an overflow, whose rounding differs, is left to
// the points as they are.
bool scaled_back(double c, double up, double down, double& out) {
    out = c * up;
    return c == 0.0 || (std::isnormal(out) && out * down == c);
}

// Whether some choice of coordinates inside their intervals puts the points
// on one line, decided in stages, each taken only where the one before
// leaves the question open:
//   A. a bounded approximation of the area, against a bound of what the
//      moves can change it by (certainly_off_line) and then the intervals'
//      reaches at their corners (collinear_at_corners);
//   B. where refine gives a closer area (the quick path's area from
//      rounded products distilled from its exact products, which it does
//      where the area's relative error exceeds area_precision, for the
//      circle as well), stage A again on it if A left the question open;
//   C. the exact area over the intervals' exact reaches (may_be_collinear),
//      exact_area giving it.
// area is left as refined.
template <class Refine, class ExactArea>
bool may_lie_on_one_line(const detail::StoredPoint (&p)[3], Bounded& area, const Refine& refine,
                         const ExactArea& exact_area) {
    Line line = detail::quick_collinear(p, area);
    if (line == Line::on) return true;
    if (refine(area)) {
        if (line == Line::open) line = detail::quick_collinear(p, area);
        if (line == Line::on) return true;
    }
    if (line == Line::off) return false;
    return may_be_collinear(p, exact_area());
}

}  // namespace

namespace detail {

CircleStatus circ3_path(double x1, double y1, double x2, double y2, double x3, double y3, double& cx,
                        double& cy, double& r, bool quick_allowed, Handover* handover) {
    cx = 0.0;
    cy = 0.0;
    r = 0.0;
    bool quick = quick_allowed;
    double top = 0.0;
    for (double c : {x1, y1, x2, y2, x3, y3}) {
        if (!std::isfinite(c)) return CircleStatus::out_of_range;
        if (!(std::fabs(c) <= quick_limit)) quick = false;
        top = std::fabs(c) > top ? std::fabs(c) : top;  // finite: no NaN to order
    }
    // Points of one magnitude beyond the quick path's range are the same
    // problem in a unit of a power of two: taken there whole, and their
    // results scaled back, unless a result would then be subnormal or beyond
    // the doubles (or the circle is beyond them in that unit), which the
    // points as they are then decide.
    if (quick_allowed && (top > quick_limit || top < quick_low)) {
        const double v[6] = {x1, y1, x2, y2, x3, y3};
        double scaled[6];
        int k = 0;
        if (scaled_exactly(v, top, scaled, k)) {
            double sx = 0.0, sy = 0.0, sr = 0.0;
            const CircleStatus status = circ3_path(scaled[0], scaled[1], scaled[2], scaled[3], scaled[4],
                                                   scaled[5], sx, sy, sr, true, handover);
            if (status != CircleStatus::found) {
                if (status != CircleStatus::too_large) return status;
            } else {
                const double up = detail::power_of_two(k), down = detail::power_of_two(-k);
                if (scaled_back(sx, up, down, cx) && scaled_back(sy, up, down, cy) &&
                    scaled_back(sr, up, down, r))
                    return status;
            }
            cx = 0.0;
            cy = 0.0;
            r = 0.0;
        }
    }
    StoredPoint p[3];
    store(x1, y1, p[0]);
    store(x2, y2, p[1]);
    store(x3, y3, p[2]);
    if (may_coincide(p[0], p[1]) || may_coincide(p[1], p[2]) || may_coincide(p[0], p[2])) {
        return CircleStatus::coincide;
    }

    // The exact sides, formed once, where a stage first needs them.
    ExactSides exact;
    bool have_exact = false;
    const auto sides = [&]() -> const ExactSides& {
        if (!have_exact) exact_sides(p, exact);
        have_exact = true;
        return exact;
    };
    const auto exact_area = [&]() -> const Exact<2>& { return sides().cross; };
    // The decision and the circle's stage A: on the quick path from the
    // differences, in bounded pairs, a centre coordinate that is exactly 0
    // having no rounding to settle; else from the exact area's
    // approximation and, for points beyond the quick path's range, in a
    // unit that puts them in it.
    SettledCircle settled;
    if (quick) {
        // Differences of coordinates below 2^250: exact pairs, the two axes
        // side by side, and the area u_x v_y - u_y v_x. Where the differences
        // are doubles (coordinates close together, as a thin triangle's or a
        // survey's, subtract exactly), the area is distilled from its exact
        // products at once, which costs about what two rounded products and
        // their difference cost; else it is formed from those two products.
        const BoundedLanes u = detail::lanes(exact_sum(x2, -x1), exact_sum(y2, -y1));
        const BoundedLanes v = detail::lanes(exact_sum(x3, -x1), exact_sum(y3, -y1));
        const bool doubles = u.lo[0] == 0.0 && u.lo[1] == 0.0 && v.lo[0] == 0.0 && v.lo[1] == 0.0;
        Bounded cross;
        if (doubles) {
            cross = detail::distilled_cross_of_doubles(u.hi[0], v.hi[1], u.hi[1], v.hi[0]);
        } else {
            const BoundedLanes terms =
                detail::exact_times_lanes(u, detail::lanes(detail::lane(v, 1), detail::lane(v, 0)));
            cross = detail::minus(detail::lane(terms, 0), detail::lane(terms, 1));
        }
        // Stage B of the area. Nearly collinear points cancel in the area.
        // Its bound mostly decides the line all the same (the moves reach far
        // beyond it); an area from rounded products is distilled from the
        // pairs' exact products where it does not, and for the circle where
        // its relative error would leave a rounding of the outputs undecided
        // more than once in 2^12 calls.
        const auto distill = [&](Bounded& area) {
            if (doubles || area.error <= std::fabs(area.hi) * detail::area_precision) return false;
            area = detail::distilled_cross(detail::lane(u, 0), detail::lane(v, 1), detail::lane(u, 1),
                                           detail::lane(v, 0));
            return true;
        };
        const auto counted_exact_area = [&]() -> const Exact<2>& {
            if (handover != nullptr) ++handover->decisions;
            return exact_area();
        };
        if (may_lie_on_one_line(p, cross, distill, counted_exact_area)) return CircleStatus::collinear;
        quick_circle<false>(settled, x1, y1, u, v, cross, 1.0);
        if (!settled.x || !settled.y) {
            const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
            settled.zero_x = !settled.x && centre_is_zero(xs, ys, true);
            settled.zero_y = !settled.y && centre_is_zero(xs, ys, false);
        }
    } else {
        if (handover != nullptr) ++handover->decisions;
        // The exact area's approximation, within 2^-51 of it, as a bounded
        // value when it is a normal double (else, or on the exact path
        // alone, one that decides nothing).
        const Approximation a = approximate(exact_area());
        const double approximation = std::ldexp(a.mantissa, a.exponent);
        Bounded area{0.0, 0.0, std::numeric_limits<double>::infinity()};
        if (quick_allowed && std::isnormal(approximation))
            area = Bounded{approximation, 0.0, std::fabs(approximation) * detail::approximate_area_error};
        const auto nothing_closer = [](Bounded&) { return false; };
        if (may_lie_on_one_line(p, area, nothing_closer, exact_area)) return CircleStatus::collinear;
        if (quick_allowed) settled = scaled_circle(x1, y1, x2, y2, x3, y3);
    }

    // Each output in its stages: stage A's rounding, an exact 0, or the
    // exact value.
    if ((settled.x || settled.zero_x) && (settled.y || settled.zero_y) && settled.r) {
        cx = settled.x ? *settled.x : 0.0;
        cy = settled.y ? *settled.y : 0.0;
        r = *settled.r;
        return CircleStatus::found;
    }
    return rounded_outputs(sides(), settled, cx, cy, r, handover);
}

}  // namespace detail

CircleStatus circ3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                   double& r) {
    return detail::circ3_path(x1, y1, x2, y2, x3, y3, cx, cy, r, true);
}

}  // namespace geometry
