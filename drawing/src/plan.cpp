#include "plan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "elementary.hpp"

namespace drawing {

Plan plan_figure(const Figure& f) {
    Plan p{};
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 0; i < 3; ++i) {
        p.shown[i] = std::isfinite(f.x[i]) && std::isfinite(f.y[i]);
        if (!p.shown[i]) continue;
        if (p.count == 0) {
            xmin = xmax = f.x[i];
            ymin = ymax = f.y[i];
        }
        xmin = std::min(xmin, f.x[i]);
        xmax = std::max(xmax, f.x[i]);
        ymin = std::min(ymin, f.y[i]);
        ymax = std::max(ymax, f.y[i]);
        ++p.count;
    }
    // Halves first, so that neither the centre nor a difference overflows.
    p.ox = xmin * 0.5 + xmax * 0.5;
    p.oy = ymin * 0.5 + ymax * 0.5;
    p.half = std::max(xmax * 0.5 - xmin * 0.5, ymax * 0.5 - ymin * 0.5);
    if (!(p.half > 0)) p.half = 1.0;
    // (v - o) / (2 half), as (v/2 - o/2) / half.
    auto local_x = [&](double v) { return (v * 0.5 - p.ox * 0.5) / p.half; };
    auto local_y = [&](double v) { return (v * 0.5 - p.oy * 0.5) / p.half; };
    for (int i = 0; i < 3; ++i) {
        p.lx[i] = p.shown[i] ? local_x(f.x[i]) : 0.0;
        p.ly[i] = p.shown[i] ? local_y(f.y[i]) : 0.0;
    }
    p.lo_x = local_x(xmin);
    p.hi_x = local_x(xmax);
    p.lo_y = local_y(ymin);
    p.hi_y = local_y(ymax);
    if (!f.circle || p.count < 3) return p;

    // The chord: the two points farthest apart.
    double spread = -1;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double d = detail::hypot(p.lx[j] - p.lx[i], p.ly[j] - p.ly[i]);
        if (d > spread) {
            spread = d;
            p.a = i;
            p.b = j;
        }
    }
    p.m = 3 - p.a - p.b;
    const double lr = f.r * 0.5 / p.half;
    p.lr = lr;
    if (!(lr > flat_ratio * spread)) {
        p.whole = true;
        p.lcx = local_x(f.cx);
        p.lcy = local_y(f.cy);
        p.lo_x = std::min(p.lo_x, p.lcx - lr);
        p.hi_x = std::max(p.hi_x, p.lcx + lr);
        p.lo_y = std::min(p.lo_y, p.lcy - lr);
        p.hi_y = std::max(p.hi_y, p.lcy + lr);
        return p;
    }
    p.flat = true;
    p.chord = spread;
    const double half_chord = spread * 0.5;
    // The centre lies on the side of the chord away from the middle point,
    // as the arc through them is the short one.
    const double ux = (p.lx[p.b] - p.lx[p.a]) / spread, uy = (p.ly[p.b] - p.ly[p.a]) / spread;
    const double side = ux * (p.ly[p.m] - p.ly[p.a]) - uy * (p.lx[p.m] - p.lx[p.a]);
    p.nx = side > 0 ? uy : -uy;
    p.ny = side > 0 ? -ux : ux;
    // r - sqrt(r^2 - c^2/4) as c^2/4 / (r + sqrt(r - c/2) sqrt(r + c/2)): no
    // cancellation, no square that overflows for a radius beyond 1e154 (a
    // sagitta of 1e-300 stays one), and 0 for a radius beyond the doubles.
    p.sagitta = half_chord * half_chord / (lr + std::sqrt(lr - half_chord) * std::sqrt(lr + half_chord));
    p.lo_x -= p.sagitta;
    p.hi_x += p.sagitta;
    p.lo_y -= p.sagitta;
    p.hi_y += p.sagitta;
    return p;
}

void arc_point(const Plan& p, double t, double& x, double& y) {
    const double half_chord = p.chord * 0.5;
    const double along = t * half_chord;
    // The arc's height over the chord at along, as for the sagitta.
    const double d = std::sqrt(p.lr - half_chord) * std::sqrt(p.lr + half_chord);
    const double height =
        half_chord * half_chord * (1 - t) * (1 + t) / (std::sqrt(p.lr - along) * std::sqrt(p.lr + along) + d);
    const double mx = (p.lx[p.a] + p.lx[p.b]) * 0.5, my = (p.ly[p.a] + p.ly[p.b]) * 0.5;
    const double ux = (p.lx[p.b] - p.lx[p.a]) / p.chord, uy = (p.ly[p.b] - p.ly[p.a]) / p.chord;
    x = mx + along * ux - height * p.nx;
    y = my + along * uy - height * p.ny;
}

void label_figure(const Figure& figure, const Plan& plan, Labels& labels) {
    for (int i = 0; i < 3; ++i) {
        labels.unshown[i][0] = '\0';
        if (!plan.shown[i]) {
            std::snprintf(labels.unshown[i], sizeof labels.unshown[i],
                          "point %d is not drawn: a coordinate is not finite", i + 1);
        }
    }
    labels.chord[0] = labels.sagitta[0] = labels.to_centre[0] = '\0';
    if (!plan.flat) return;
    const double span = 2 * plan.half;  // user units per local unit
    char number[numtext::number_room];
    std::snprintf(labels.chord, sizeof labels.chord, "chord = %s",
                  numtext::fixed(plan.chord * span, figure.decimals, number, sizeof number));
    std::snprintf(labels.sagitta, sizeof labels.sagitta, "sagitta = %s",
                  numtext::fixed(plan.sagitta * span, figure.decimals, number, sizeof number));
    std::snprintf(labels.to_centre, sizeof labels.to_centre, "to the centre: %s from the arc",
                  numtext::fixed(figure.r, figure.decimals, number, sizeof number));
}

}  // namespace drawing
