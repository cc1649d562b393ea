#include <cmath>
#include <cstdlib>
#include <limits>

#include "console/stream.hpp"
#include "fixed.hpp"
#include "format.hpp"
#include "platform/platform.hpp"
#include "value.hpp"

namespace console {

namespace {

// A value is shown with enough decimals when the text reads back within this
// distance of it: an absolute bound, so 1e-10 shows as "0".
constexpr double tolerance = 1e-9;
constexpr int most_decimals = 10;
static_assert(detail::fixed_decimals_max == most_decimals - 1, "every probe has its fast path");

// The longest probe: a sign, the 309 digits of the largest double, a point
// and nine decimals.
constexpr std::size_t probe_size = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 9 + 1;

}  // namespace

std::int16_t ndec(const void* value, const char* descriptor, std::FILE* out) {
    const platform::CLocale c_locale;
    const char* d = descriptor == nullptr ? "" : descriptor;
    const bool single = cf(d, out) == 8;
    const double v = detail::fetch_real(value, single ? 8 : 9);
    if (!std::isfinite(v)) return 0;

    const char letter = detail::conversion_letter(d);
    const bool fixed = letter == 'f' || letter == 'F' || letter == '\0';
    const char* format = detail::precision_format(letter);
    char probe[probe_size];
    for (int i = 0; i < most_decimals; ++i) {
        // The probe's text read back: strtod of the integer n over 10^i is
        // the quotient correctly rounded, which is what IEEE division gives.
        double back = 0.0;
        if (fixed && detail::fixed_integer(v, i, back)) {
            back /= detail::powers_of_ten[i];
        } else {
            std::snprintf(probe, sizeof probe, format, i, v);
            back = std::strtod(probe, nullptr);
        }
        if (single) back = static_cast<float>(back);  // a float is compared as a float
        if (std::fabs(v - back) < tolerance) return static_cast<std::int16_t>(i);
    }
    return most_decimals;
}

}  // namespace console
