#include "console/src/fixed.hpp"

#include <cmath>
#include <cstdint>

namespace console::detail {

// v·10^decimals is exactly p + e, p rounded and e its error, found by fma.
// Below 2^52 a unit of p is at most a half, so e, at most half a unit, can
// only decide the rounding where p falls exactly on a half.
bool fixed_integer(double v, int decimals, double& n) {
    const double p = v * powers_of_ten[decimals];
    if (!(std::fabs(p) < 0x1p52)) return false;
    const double e = std::fma(v, powers_of_ten[decimals], -p);
    n = std::nearbyint(p);  // to nearest, ties to even
    if (std::fabs(p - n) == 0.5 && e != 0.0) n = e > 0.0 ? std::ceil(p) : std::floor(p);
    return true;
}

std::size_t fixed_text(double v, int decimals, char* out) {
    double n = 0.0;
    if (decimals < 0 || decimals > fixed_decimals_max || !fixed_integer(v, decimals, n)) return 0;
    // Digits of |n|, at least one before the point: "%.3f" of 0.05 is 0.050.
    char digits[24];
    int count = 0;
    for (auto m = static_cast<std::uint64_t>(std::fabs(n)); m != 0 || count <= decimals; m /= 10) {
        digits[count++] = static_cast<char>('0' + m % 10);
    }
    std::size_t size = 0;
    if (std::signbit(n)) out[size++] = '-';  // printf's sign, "-0" included
    for (int i = count - 1; i >= 0; --i) {
        out[size++] = digits[i];
        if (i == decimals && decimals > 0) out[size++] = '.';
    }
    out[size] = '\0';
    return size;
}

}  // namespace console::detail
