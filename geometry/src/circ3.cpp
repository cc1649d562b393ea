#include <cmath>
#include <initializer_list>

#include "double_double.hpp"
#include "exact.hpp"
#include "geometry/geometry.hpp"
#include "intervals.hpp"
#include "rounding.hpp"

namespace geometry {

namespace {

using detail::Exact;

// |(x, y)|², exactly.
void squared_length(const Exact<1>& x, const Exact<1>& y, Exact<2>& out) {
    Exact<2> yy;
    multiply(x, x, out);
    multiply(y, y, yy);
    add(out, yy, out);
}

// The centre and the radius of the circle through P1, P2, P3, the points
// not on one line. With u = P2 - P1, v = P3 - P1 and d = 2 (u × v), the
// centre is P1 + w where
//   w = ((v_y |u|² - u_y |v|²) / d, (u_x |v|² - v_x |u|²) / d),
// which meets both bisector equations 2 u·w = |u|² and 2 v·w = |v|²; the
// radius is |w|. Each is formed exactly and rounded once.
void circle(const detail::StoredPoint (&p)[3], const Exact<1>& ux, const Exact<1>& uy, const Exact<1>& vx,
            const Exact<1>& vy, const Exact<2>& cross, double& cx, double& cy, double& r) {
    Exact<2> d;
    add(cross, cross, d);
    Exact<2> uu, vv;
    squared_length(ux, uy, uu);
    squared_length(vx, vy, vv);

    Exact<3> wx_d, wy_d, t3;  // w·d
    multiply(vy, uu, wx_d);
    multiply(uy, vv, t3);
    subtract(wx_d, t3, wx_d);
    multiply(ux, vv, wy_d);
    multiply(vx, uu, t3);
    subtract(wy_d, t3, wy_d);

    // The centre's coordinates as single quotients: (x1·d + w_x·d) / d, so
    // that only the one rounding to a double remains (an exact 0 is +0).
    Exact<3> centre_x_d, centre_y_d;
    multiply(p[0].x, d, centre_x_d);
    add(centre_x_d, wx_d, centre_x_d);
    multiply(p[0].y, d, centre_y_d);
    add(centre_y_d, wy_d, centre_y_d);
    cx = detail::round_quotient<2>(centre_x_d, d);
    cy = detail::round_quotient<2>(centre_y_d, d);

    // r² = |w·d|² / d², its root mostly settled by pairs of doubles; else
    // formed exactly.
    using detail::Pair;
    const Pair x = detail::pair_of(wx_d), y = detail::pair_of(wy_d), dd = detail::pair_of(d);
    r = detail::settled_rounding(detail::root(
        detail::over(detail::plus(detail::times(x, x), detail::times(y, y)), detail::times(dd, dd))));
    if (r != 0.0) return;
    Exact<6> r2_d2, t6;
    multiply(wx_d, wx_d, r2_d2);
    multiply(wy_d, wy_d, t6);
    add(r2_d2, t6, r2_d2);
    Exact<4> d2;
    multiply(d, d, d2);
    r = detail::round_square_root<4>(r2_d2, d2);
}

}  // namespace

CircleStatus circ3(double x1, double y1, double x2, double y2, double x3, double y3, double& cx, double& cy,
                   double& r) {
    cx = 0.0;
    cy = 0.0;
    r = 0.0;
    for (double c : {x1, y1, x2, y2, x3, y3}) {
        if (!std::isfinite(c)) return CircleStatus::out_of_range;
    }
    detail::StoredPoint p[3];
    detail::store(x1, y1, p[0]);
    detail::store(x2, y2, p[1]);
    detail::store(x3, y3, p[2]);
    if (detail::may_coincide(p[0], p[1]) || detail::may_coincide(p[1], p[2]) ||
        detail::may_coincide(p[0], p[2])) {
        return CircleStatus::coincide;
    }

    Exact<1> ux, uy, vx, vy;
    subtract(p[1].x, p[0].x, ux);
    subtract(p[1].y, p[0].y, uy);
    subtract(p[2].x, p[0].x, vx);
    subtract(p[2].y, p[0].y, vy);
    Exact<2> cross, t;
    multiply(ux, vy, cross);
    multiply(uy, vx, t);
    subtract(cross, t, cross);
    if (detail::may_be_collinear(p, cross)) return CircleStatus::collinear;

    double centre_x = 0.0, centre_y = 0.0, radius = 0.0;
    circle(p, ux, uy, vx, vy, cross, centre_x, centre_y, radius);
    if (std::isinf(centre_x) || std::isinf(centre_y) || std::isinf(radius)) return CircleStatus::out_of_range;
    cx = centre_x;
    cy = centre_y;
    r = radius;
    return CircleStatus::found;
}

}  // namespace geometry
