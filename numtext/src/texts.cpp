#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "numtext/numtext.hpp"

namespace numtext {

namespace {

// A value is shown with enough decimals when the text reads back within this
// distance of it: an absolute bound, so 1e-10 shows as "0".
constexpr double tolerance = 1e-9;
constexpr int most_decimals = 10;
static_assert(fixed_decimals_max == most_decimals - 1, "every probe has its fast path");

// The longest text printf writes here: a sign, the 309 digits of the largest
// double, a point and 17 decimals.
constexpr std::size_t printed_size = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + 17 + 1;
static_assert(printed_size <= number_room);

// Puts '.' in place of the locale's decimal point in text (printf's texts
// of reals hold at most one, and no grouping), so that a text is the same
// whichever locale the program has chosen.
void c_point(char* text) {
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || std::strcmp(point, ".") == 0 || *point == '\0') return;
    char* at = std::strstr(text, point);
    if (at == nullptr) return;
    const std::size_t n = std::strlen(point);
    *at = '.';
    std::memmove(at + 1, at + n, std::strlen(at + n) + 1);
}

// Copies from into text (room at least 1), cut to fit; gives text.
const char* copy(const char* from, std::size_t size, char* text, std::size_t room) {
    const std::size_t n = size < room ? size : room - 1;
    std::memcpy(text, from, n);
    text[n] = '\0';
    return text;
}

}  // namespace

const char* precision_format(char letter) {
    switch (letter) {
        case 'e': return "%.*e";
        case 'E': return "%.*E";
        case 'g': return "%.*g";
        case 'G': return "%.*G";
        case 'F': return "%.*F";
        default: return "%.*f";
    }
}

int fewest_decimals(double v, char letter, bool single) {
    if (!std::isfinite(v)) return 0;
    const bool is_fixed = letter != 'e' && letter != 'E' && letter != 'g' && letter != 'G';
    const char* format = precision_format(letter);
    char probe[printed_size];
    for (int i = 0; i < most_decimals; ++i) {
        // The probe's text read back: strtod of the integer n over 10^i is
        // the quotient correctly rounded, which is what IEEE division gives.
        // Otherwise printf's text, read back in the same locale as written.
        double back = 0.0;
        if (is_fixed && fixed_integer(v, i, back)) {
            back /= powers_of_ten[i];
        } else {
            std::snprintf(probe, sizeof probe, format, i, v);
            back = std::strtod(probe, nullptr);
        }
        if (single) back = static_cast<float>(back);  // a float is compared as a float
        if (std::fabs(v - back) < tolerance) return i;
    }
    return most_decimals;
}

const char* exact(double v, char* text, std::size_t room) {
    char printed[printed_size];
    std::snprintf(printed, sizeof printed, "%.17g", v);
    c_point(printed);
    return copy(printed, std::strlen(printed), text, room);
}

const char* shortest(double v, char* text, std::size_t room) {
    char printed[printed_size];
    // Read back in the locale it was written in, then given its '.'.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(printed, sizeof printed, "%.*g", digits, v);
        if (!std::isfinite(v) || std::strtod(printed, nullptr) == v) break;
    }
    c_point(printed);
    return copy(printed, std::strlen(printed), text, room);
}

const char* fixed(double v, int decimals, char* text, std::size_t room) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    char printed[printed_size];
    std::size_t size = fixed_fast(v, decimals, printed);
    if (size == 0) {
        std::snprintf(printed, sizeof printed, "%.*f", decimals, v);
        c_point(printed);
        size = std::strlen(printed);
    }
    return copy(printed, size, text, room);
}

const char* shown(double v, char* text, std::size_t room) {
    char printed[number_room];
    fixed(v, fewest_decimals(v, 'f', false), printed, sizeof printed);
    std::size_t size = std::strlen(printed);
    group_thousands(printed, size, size);
    return copy(printed, size, text, room);
}

}  // namespace numtext
