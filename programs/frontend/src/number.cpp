#include "number.hpp"

#include <charconv>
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
