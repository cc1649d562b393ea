#include "engineering.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "console/stream.hpp"

namespace console::detail {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Floor of e / 3, times 3: the exponent of the engineering form.
int group_exponent(int e) { return e >= 0 ? e / 3 * 3 : -((-e + 2) / 3 * 3); }

// A double has at most 767 significant decimal digits, so with this many
// after the point "%.*e" writes its exact value and its true exponent.
constexpr int exact_precision = 780;

}  // namespace

std::size_t engineering(double v, bool single, char letter, char* out, std::size_t& mantissa_end,
                        std::FILE* stream) {
    if (!std::isfinite(v)) {
        const bool capitals = letter == 'E' || letter == 'F' || letter == 'G';
        const int n = std::snprintf(out, engineering_max + 1, capitals ? "%F" : "%f", v);
        mantissa_end = static_cast<std::size_t>(n);
        return mantissa_end;
    }
    std::size_t n = 0;
    if (std::signbit(v)) out[n++] = '-';
    const double a = std::fabs(v);
    if (a == 0.0) {
        out[n++] = '0';
        mantissa_end = n;
        std::memcpy(out + n, " E0", 4);
        return n + 3;
    }

    // The exact decimal expansion gives the true exponent: no logarithm, no
    // power of ten, so nothing overflows for subnormal values.
    char exact[exact_precision + 16];
    std::snprintf(exact, sizeof exact, "%.*e", exact_precision, a);
    char* mark = std::strchr(exact, 'e');
    const int e10 = std::atoi(mark + 1);
    const int e3 = group_exponent(e10);
    const int shift = e10 - e3;  // 0, 1 or 2 digits more before the point

    // The mantissa as ndec sees it: the real nearest to the exact digits
    // scaled by 10^-e3.
    std::snprintf(mark + 1, 4, "%d", shift);
    int decimals = 0;
    if (single) {
        const float m = std::strtof(exact, nullptr);
        decimals = console::ndec(&m, "f", stream);
    } else {
        const double m = std::strtod(exact, nullptr);
        decimals = console::ndec(&m, "lf", stream);
    }

    // v rounded once to the digits shown.
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.*e", decimals + shift, a);
    char digits[16];
    std::size_t ndigits = 0;
    const char* p = rounded;
    for (; *p != 'e'; ++p) {
        if (is_digit(*p)) digits[ndigits++] = *p;
    }
    // Rounding may carry into one more digit before the point (999.96 to
    // 1000): the digits stay, the exponent of the group does not change.
    const int whole = std::atoi(p + 1) - e3 + 1;
    auto digit = [&](int i) { return static_cast<std::size_t>(i) < ndigits ? digits[i] : '0'; };
    for (int i = 0; i < whole; ++i) out[n++] = digit(i);
    if (decimals > 0) {
        out[n++] = '.';
        for (int i = whole; i < whole + decimals; ++i) out[n++] = digit(i);
    }
    mantissa_end = n;
    n += static_cast<std::size_t>(std::snprintf(out + n, engineering_max + 1 - n, " E%d", e3));
    return n;
}

}  // namespace console::detail
