#include "number.hpp"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/platform.hpp"

namespace frontend {

namespace {

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A number beyond the doubles' range, which from_chars reports without a
// value: strtod's in the "C" locale, which gives the infinity or the zero
// (or the subnormal) that the dialogue gives.
double out_of_range(const char* first, const char* last) {
    char text[number_text_room + 1];
    const std::size_t n = static_cast<std::size_t>(last - first);
    std::memcpy(text, first, n);
    text[n] = '\0';
    const platform::CLocale c_locale;
    return std::strtod(text, nullptr);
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
// (Clinger's fast path). Gives false for everything else, which from_chars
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
    // from_chars takes neither a leading '+' nor the hexadecimal prefix, and
    // would take a sign of its own after them: the sign is read here.
    const char* p = first;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    std::chars_format format = std::chars_format::general;
    if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        p += 2;
        // A digit or the point must follow ("0x" alone is strtod's 0 and
        // then an 'x'; "0xinf" is no number), a sign never.
        if (p == last || !(is_hex_digit(*p) || *p == '.')) return false;
        format = std::chars_format::hex;
    }
    if (p == last || *p == '+' || *p == '-') return false;
    double v = 0.0;
    if (format == std::chars_format::general && quick_decimal(p, last, v)) {
        value = negative ? -v : v;
        return true;
    }
    const std::from_chars_result r = std::from_chars(p, last, v, format);
    if (r.ptr != last) return false;
    if (r.ec == std::errc::result_out_of_range) {
        value = out_of_range(first, last);
        return true;
    }
    if (r.ec != std::errc{}) return false;
    value = negative ? -v : v;
    return true;
}

bool read_number(const char* text, double& value) {
    return read_number(text, text + std::strlen(text), value);
}

}  // namespace frontend
