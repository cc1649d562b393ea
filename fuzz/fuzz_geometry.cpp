// Arbitrary doubles for the geometry: nothing may crash or be undefined, and
// circ3 and circr report no circle rather than a circle that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "geometry/geometry.hpp"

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
    if (geometry::circ3(v[0], v[1], v[2], v[3], v[4], v[5], cx, cy, r) == geometry::Circle::found) {
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !(r > 0)) __builtin_trap();
    } else if (cx != 0 || cy != 0 || r != 0) {
        __builtin_trap();
    }

    r = 1;
    if (geometry::circr(v[5], v[6], v[7], r) == 1) {
        if (!std::isfinite(r) || !(r > 0)) __builtin_trap();
    } else if (r != 0) {
        __builtin_trap();
    }
    return 0;
}
