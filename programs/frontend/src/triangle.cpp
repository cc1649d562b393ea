#include "frontend/triangle.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

void lay_out_triangle(double l12, double l13, double l23, double& x3, double& y3, double& cx, double& cy) {
    // A power of two that brings the longest side near 1: exact to apply.
    int e = 0;
    std::frexp(std::max({l12, l13, l23}), &e);
    const double c = std::ldexp(l12, -e), a = std::ldexp(l13, -e), b = std::ldexp(l23, -e);
    // Kahan: sides p >= q >= r, area = sqrt((p+(q+r))(r-(p-q))(r+(p-q))(p+(q-r))) / 4.
    double s[3] = {a, b, c};
    std::sort(s, s + 3);
    const double p = s[2], q = s[1], r = s[0];
    const double area = std::sqrt((p + (q + r)) * (r - (p - q)) * (r + (p - q)) * (p + (q - r))) / 4;
    y3 = std::ldexp(2 * area / c, e);
    x3 = std::ldexp((c + (a - b) * (a + b) / c) / 2, e);
    cx = l12 / 2;
    // a^2 + b^2 - c^2 with the larger of a and b paired with c: the
    // difference of two squares as a product, then the third square.
    const double cosine_part = b > a ? (b - c) * (b + c) + a * a : (a - c) * (a + c) + b * b;
    cy = std::ldexp(c * cosine_part / (8 * area), e);
}

}  // namespace frontend
