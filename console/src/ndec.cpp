#include <cmath>

#include "console/stream.hpp"
#include "format.hpp"
#include "numtext/numtext.hpp"
#include "platform/platform.hpp"
#include "value.hpp"

namespace console {

std::int16_t ndec(const void* value, const char* descriptor, std::FILE* out) {
    const platform::CLocale c_locale;
    const char* d = descriptor == nullptr ? "" : descriptor;
    const bool single = cf(d, out) == 8;
    const double v = detail::fetch_real(value, single ? 8 : 9);
    if (!std::isfinite(v)) return 0;

    return static_cast<std::int16_t>(numtext::fewest_decimals(v, detail::conversion_letter(d), single));
}

}  // namespace console
