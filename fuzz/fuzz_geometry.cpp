// Arbitrary doubles for the geometry: nothing may crash or be undefined;
// circ3 and circr report no circle rather than a circle that is not finite,
// and give the same bits, or the same refusal, in every order of their
// points or sides; their quick path gives what the exact arithmetic alone
// gives.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "geometry/geometry.hpp"
#include "paths.hpp"

namespace {

bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double v[8] = {};
    std::memcpy(v, data, size < sizeof v ? size : sizeof v);

    double a, b, c, d;
    geometry::apex(v[0], v[1], v[2], v[3], v[4], v[5], a, b, c, d);
    geometry::bisect(v[0], v[1], v[2], v[3], a, b, c, d);
    double x = 1, y = 1;
    if (geometry::isect(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], x, y) == 0 && (x != 0 || y != 0)) {
        __builtin_trap();
    }

    double cx = 1, cy = 1, r = 1;
    const geometry::CircleStatus status = geometry::circ3(v[0], v[1], v[2], v[3], v[4], v[5], cx, cy, r);
    if (status == geometry::CircleStatus::found) {
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !(r > 0)) __builtin_trap();
    } else if (cx != 0 || cy != 0 || r != 0) {
        __builtin_trap();
    }
    double cx2 = 1, cy2 = 1, r2 = 1;  // points 3, 1, 2
    if (geometry::circ3(v[4], v[5], v[0], v[1], v[2], v[3], cx2, cy2, r2) != status || !same(cx, cx2) ||
        !same(cy, cy2) || !same(r, r2)) {
        __builtin_trap();
    }

    double ex = 1, ey = 1, er = 1;
    if (geometry::detail::circ3_path(v[0], v[1], v[2], v[3], v[4], v[5], ex, ey, er, false) != status ||
        !same(cx, ex) || !same(cy, ey) || !same(r, er)) {
        __builtin_trap();
    }

    r = 1;
    const int found = geometry::circr(v[5], v[6], v[7], r);
    er = 1;
    if (geometry::detail::circr_path(v[5], v[6], v[7], er, false) != found || !same(r, er)) __builtin_trap();
    if (found == 1) {
        if (!std::isfinite(r) || !(r > 0)) __builtin_trap();
    } else if (r != 0) {
        __builtin_trap();
    }
    r2 = 1;
    if (geometry::circr(v[7], v[5], v[6], r2) != found || !same(r, r2)) __builtin_trap();
    return 0;
}
