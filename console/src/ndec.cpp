#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "console/src/c_locale.hpp"
#include "console/src/format.hpp"
#include "console/stream.hpp"

namespace console {

namespace {

// A value is shown with enough decimals when the text reads back within this
// distance of it: an absolute bound, so 1e-10 shows as "0".
constexpr double tolerance = 1e-9;
constexpr int most_decimals = 10;

// The longest probe: a sign, the 309 digits of the largest double, a point
// and nine decimals.
constexpr std::size_t probe_size = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 9 + 1;

}  // namespace

std::int16_t ndec(const void* value, const char* descriptor, std::FILE* out) {
    const detail::CLocale c_locale;
    const char* d = descriptor == nullptr ? "" : descriptor;
    const bool single = cf(d, out) == 8;
    double v = 0.0;
    if (single) {
        float f = 0.0f;
        std::memcpy(&f, value, sizeof f);
        v = f;
    } else {
        std::memcpy(&v, value, sizeof v);
    }
    if (!std::isfinite(v)) return 0;

    const char* format = detail::precision_format(detail::conversion_letter(d));
    char probe[probe_size];
    for (int i = 0; i < most_decimals; ++i) {
        std::snprintf(probe, sizeof probe, format, i, v);
        double back = std::strtod(probe, nullptr);
        if (single) back = static_cast<float>(back);  // a float is compared as a float
        if (std::fabs(v - back) < tolerance) return static_cast<std::int16_t>(i);
    }
    return most_decimals;
}

}  // namespace console
