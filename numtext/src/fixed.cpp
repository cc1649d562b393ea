#include "numtext/numtext.hpp"

#include <cmath>
#include <cstdint>

namespace numtext {

namespace {

// a·b - p exactly, p being a·b rounded: Dekker's product, each factor split
// by Veltkamp's method into halves of 26 bits whose products are exact.
// Exact for factors of moderate size, as here; it needs each operation
// rounded on its own (the build fuses no multiply-adds) and nothing else,
// where std::fma would need a correctly rounded library function, which
// not every C runtime has.
double product_error(double a, double b, double p) {
    constexpr double split = 134217729.0;  // 2^27 + 1
    const double ca = split * a, cb = split * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

}  // namespace

// v·10^decimals is exactly p + e, p rounded and e its error. Below 2^52 a
// unit of p is at most a half, so e, at most half a unit, can only decide
// the rounding where p falls exactly on a half; there v is at least 5e-10,
// far from where the error could underflow.
bool fixed_integer(double v, int decimals, double& n) {
    const double p = v * powers_of_ten[decimals];
    if (!(std::fabs(p) < 0x1p52)) return false;
    const double e = product_error(v, powers_of_ten[decimals], p);
    n = std::nearbyint(p);  // to nearest, ties to even
    if (std::fabs(p - n) == 0.5 && e != 0.0) n = e > 0.0 ? std::ceil(p) : std::floor(p);
    return true;
}

std::size_t fixed_fast(double v, int decimals, char* out) {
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

}  // namespace numtext
