#include "number.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/platform.hpp"

namespace frontend {

namespace {

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The powers of ten that doubles hold exactly.
constexpr double exact_powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int most_exact_power = 22;
// The largest integer below which every integer is a double.
constexpr std::uint64_t exact_integers = std::uint64_t{1} << 53;

// The quick path of the decimals people type ("123.456", "-0.5", "3e2"):
// digits, an optional point and digits, an optional exponent, the whole of
// [p, last). When the digits make an integer m below 2^53 and the value is
// m·10^k with |k| at most 22, both m and 10^|k| are doubles, so one
// multiplication or division, rounded once, gives the nearest double
// (Clinger's fast path). Gives false for everything else, which strtod
// then reads.
bool quick_decimal(const char* p, const char* last, double& value) {
    // At most 19 digits: their integer lies below 10^19, within 64 bits.
    constexpr int most_digits = 19;
    std::uint64_t m = 0;
    int scale = 0;  // digits after the point
    const char* first = p;
    for (; p < last && *p >= '0' && *p <= '9'; ++p) m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    int digits = static_cast<int>(p - first);
    if (p < last && *p == '.') {
        const char* fraction = ++p;
        for (; p < last && *p >= '0' && *p <= '9'; ++p) m = m * 10 + static_cast<std::uint64_t>(*p - '0');
        scale = static_cast<int>(p - fraction);
        digits += scale;
    }
    if (digits == 0 || digits > most_digits) return false;
    int exponent = 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+')) ++p;
        if (p == last) return false;
        for (; p < last && *p >= '0' && *p <= '9'; ++p) {
            if (exponent > 1000) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (p != last) return false;
    if (m == 0) {
        value = 0.0;
        return true;
    }
    const int k = exponent - scale;
    if (m >= exact_integers || k < -most_exact_power || k > most_exact_power) return false;
    const double d = static_cast<double>(m);
    value = k < 0 ? d / exact_powers_of_ten[-k] : d * exact_powers_of_ten[k];
    return true;
}

}  // namespace

bool read_number(const char* first, const char* last, double& value) {
    if (first >= last || static_cast<std::size_t>(last - first) > number_text_room) return false;
    // strtod would skip blanks before the number, which a number in full
    // does not have; it takes the sign, the hexadecimal prefix and what
    // follows them itself, but a digit or the point must follow the prefix
    // ("0x" alone is strtod's 0 and then an 'x'; "0xinf" is no number), and
    // a second sign never comes.
    const char* p = first;
    if (*p == '+' || *p == '-') ++p;
    bool hexadecimal = false;
    if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        if (last - p == 2 || !(is_hex_digit(p[2]) || p[2] == '.')) return false;
        hexadecimal = true;
    }
    if (p == last || *p == '+' || *p == '-' || *p == ' ' || (*p >= '\t' && *p <= '\r')) return false;
    double v = 0.0;
    if (!hexadecimal && quick_decimal(p, last, v)) {
        value = *first == '-' ? -v : v;
        return true;
    }
    // Everything else (more digits than the quick path takes, exponents
    // beyond its powers, hexadecimal, inf and nan, values beyond the
    // doubles' range): strtod in the "C" locale, which rounds correctly
    // and gives the infinity, the zero or the subnormal that the dialogue
    // gives, over the whole text.
    char text[number_text_room + 1];
    const std::size_t n = static_cast<std::size_t>(last - first);
    std::memcpy(text, first, n);
    text[n] = '\0';
    const platform::CLocale c_locale;
    char* end = nullptr;
    v = std::strtod(text, &end);
    if (end != text + n) return false;
    value = v;
    return true;
}

bool read_number(const char* text, double& value) {
    return read_number(text, text + std::strlen(text), value);
}

}  // namespace frontend
