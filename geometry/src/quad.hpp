// 113-bit binary reals (IEEE binary128), for the steps of circ3 and circr
// that must be exact or nearly so: the product of two doubles fits in one,
// so does the difference of two doubles of like size, and the exponent range
// (beyond 1e±4900) holds the product of any four doubles. Only the
// arithmetic operators and conversions are used, which the compiler's own
// runtime provides.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace geometry::detail {

__extension__ typedef __float128 quad;

inline quad magnitude(quad v) { return v < 0 ? -v : v; }

// 2^n, exactly, for n in the normal range of binary128 (beyond ±16000):
// built from its bits, a biased exponent over a zero fraction.
inline quad power_of_two(int n) {
    static_assert(std::endian::native == std::endian::little, "the high word of a binary128 comes second");
    const std::uint64_t words[2] = {0, static_cast<std::uint64_t>(n + 16383) << 48};
    quad q;
    std::memcpy(&q, words, sizeof q);
    return q;
}

// The binary exponent e of a positive, normal v: v = f·2^e with f in [1, 2).
inline int exponent(quad v) {
    std::uint64_t words[2];
    static_assert(sizeof words == sizeof v);
    std::memcpy(words, &v, sizeof v);
    const std::uint64_t high = words[1];  // little-endian: sign, exponent and top of the fraction
    return static_cast<int>((high >> 48) & 0x7FFF) - 16383;
}

// The square root of a positive, normal v to nearly 113 bits: a double's
// square root of v brought near 1 by an even power of two, polished by two
// Newton steps, each of which doubles the correct bits.
inline quad root(quad v) {
    const int half = exponent(v) >> 1;  // floor(e / 2)
    const quad scaled = v * power_of_two(-2 * half);  // in [1, 4)
    quad x = std::sqrt(static_cast<double>(scaled));
    x = (x + scaled / x) / 2;
    x = (x + scaled / x) / 2;
    return x * power_of_two(half);
}

// The length of (x, y) rounded to a double (correctly, but for ties far
// below a unit in the last place); infinite beyond every double.
inline double length(quad x, quad y) {
    const quad square = x * x + y * y;
    if (square == 0) return 0.0;
    return static_cast<double>(root(square));
}

}  // namespace geometry::detail
