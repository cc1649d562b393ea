// What circ3 and circr must give, computed with the exact reference from
// the definitions themselves: the circle through three points by the
// closed formula in absolute coordinates, the radius from three sides by
// Heron's formula unsorted, the interval decisions by brute force over all
// 64 corners.
#pragma once

#include <algorithm>
#include <cmath>

#include "exact_reference.hpp"
#include "geometry/geometry.hpp"

namespace geometry::testing {

struct Expected {
    CircleStatus status;
    double cx, cy, r;
};

// Whether the intervals of a and b meet: for a <= b, b - a <= above(a) +
// below(b).
inline bool intervals_meet(double a, double b) {
    if (a > b) std::swap(a, b);
    return compare(subtract(dyadic(b), dyadic(a)), add(reach_above(a), reach_below(b))) <= 0;
}

// Twice the signed area, x1 (y2 - y3) + x2 (y3 - y1) + x3 (y1 - y2).
inline Dyadic twice_area(const Dyadic (&x)[3], const Dyadic (&y)[3]) {
    Dyadic sum;
    for (int i = 0; i < 3; ++i) sum = add(sum, multiply(x[i], subtract(y[(i + 1) % 3], y[(i + 2) % 3])));
    return sum;
}

// Whether the area takes both signs, or zero, over the corners of the
// coordinates' intervals.
inline bool collinear_within_intervals(const double (&x)[3], const double (&y)[3]) {
    bool positive = false;
    bool negative = false;
    for (int corner = 0; corner < 64; ++corner) {
        Dyadic cx[3], cy[3];
        for (int i = 0; i < 3; ++i) {
            cx[i] = (corner >> i & 1) != 0 ? add(dyadic(x[i]), reach_above(x[i]))
                                           : subtract(dyadic(x[i]), reach_below(x[i]));
            cy[i] = (corner >> (i + 3) & 1) != 0 ? add(dyadic(y[i]), reach_above(y[i]))
                                                 : subtract(dyadic(y[i]), reach_below(y[i]));
        }
        const int s = sign(twice_area(cx, cy));
        if (s == 0) return true;
        (s > 0 ? positive : negative) = true;
        if (positive && negative) return true;
    }
    return false;
}

inline Expected expected_circle(double x1, double y1, double x2, double y2, double x3, double y3) {
    const Expected none{CircleStatus::out_of_range, 0, 0, 0};
    const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return none;
    }
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (intervals_meet(x[i], x[j]) && intervals_meet(y[i], y[j]))
            return {CircleStatus::coincide, 0, 0, 0};
    }
    if (collinear_within_intervals(x, y)) return {CircleStatus::collinear, 0, 0, 0};

    // cx = Σ s_i (y_(i+1) - y_(i+2)) / 2A, cy = Σ s_i (x_(i+2) - x_(i+1)) / 2A,
    // s_i = x_i² + y_i², A the signed area.
    Dyadic X[3], Y[3], s[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = dyadic(x[i]);
        Y[i] = dyadic(y[i]);
        s[i] = add(multiply(X[i], X[i]), multiply(Y[i], Y[i]));
    }
    Dyadic nx, ny;
    for (int i = 0; i < 3; ++i) {
        nx = add(nx, multiply(s[i], subtract(Y[(i + 1) % 3], Y[(i + 2) % 3])));
        ny = add(ny, multiply(s[i], subtract(X[(i + 2) % 3], X[(i + 1) % 3])));
    }
    const Dyadic d = add(twice_area(X, Y), twice_area(X, Y));
    // r² = ((x3·d - nx)² + (y3·d - ny)²) / d², to the third point.
    const Dyadic ex = subtract(multiply(X[2], d), nx), ey = subtract(multiply(Y[2], d), ny);
    const Expected e{CircleStatus::found, rounded_quotient(nx, d), rounded_quotient(ny, d),
                     rounded_square_root(add(multiply(ex, ex), multiply(ey, ey)), multiply(d, d))};
    if (std::isinf(e.cx) || std::isinf(e.cy) || std::isinf(e.r)) return {CircleStatus::too_large, 0, 0, 0};
    return e;
}

// The circumradius of the sides a, b, c, or 0 when they form no triangle:
// R² = (abc)² / ((a + b + c)(-a + b + c)(a - b + c)(a + b - c)).
inline double expected_radius(double a, double b, double c) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return 0.0;
    const Dyadic A = dyadic(a), B = dyadic(b), C = dyadic(c);
    const Dyadic f1 = add(add(A, B), C);
    const Dyadic f2 = subtract(add(B, C), A);
    const Dyadic f3 = subtract(add(A, C), B);
    const Dyadic f4 = subtract(add(A, B), C);
    if (sign(A) <= 0 || sign(B) <= 0 || sign(C) <= 0 || sign(f2) <= 0 || sign(f3) <= 0 || sign(f4) <= 0)
        return 0.0;
    const Dyadic abc = multiply(multiply(A, B), C);
    const double r = rounded_square_root(multiply(abc, abc), multiply(multiply(f1, f2), multiply(f3, f4)));
    return std::isinf(r) ? 0.0 : r;
}

}  // namespace geometry::testing
