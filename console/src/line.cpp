#include "line.hpp"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/platform.hpp"

namespace console::detail {

namespace {

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class T>
void store(void* variable, T value) {
    std::memcpy(variable, &value, sizeof value);
}

// Whether a conversion from start read a number, and the number ends within
// the line's first number_reach characters: one that ends later may run on
// into what was dropped of a long line.
bool ends_within_reach(const Line& line, const char* start, const char* end) {
    return end != start && end <= line.text + number_reach;
}

template <class T>
bool convert_signed(const Line& line, void* variable) {
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(line.text, &end, 10);
    if (!ends_within_reach(line, line.text, end) || errno == ERANGE) return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    store(variable, static_cast<T>(v));
    return true;
}

template <class T>
bool convert_unsigned(const Line& line, void* variable) {
    const char* p = line.text;
    while (is_blank(*p)) ++p;
    const bool negative = *p == '-';
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(p, &end, 10);
    if (!ends_within_reach(line, p, end) || errno == ERANGE) return false;
    // strtoull takes "-5" as its negation modulo 2^64; only "-0" fits.
    if (negative && v != 0) return false;
    if (v > std::numeric_limits<T>::max()) return false;
    store(variable, static_cast<T>(v));
    return true;
}

template <class T>
bool convert_real(const Line& line, void* variable) {
    char* end = nullptr;
    T v{};
    if constexpr (sizeof(T) == sizeof(float)) {
        v = std::strtof(line.text, &end);
    } else {
        v = std::strtod(line.text, &end);
    }
    if (!ends_within_reach(line, line.text, end)) return false;
    store(variable, v);
    return true;
}

}  // namespace

platform::Read read_line(std::FILE* in, std::FILE* out, const char* prompt, Line& line) {
    std::size_t length = 0;
    const platform::Read read = platform::read_line(in, out, prompt, line.text, sizeof line.text, length);
    line.size = std::strlen(line.text);  // a NUL byte ends the text
    return read;
}

bool convert_line(const Line& line, int code, void* variable) {
    switch (code) {
        case 0:
            if (line.size == 0) return false;
            store(variable, line.text[0]);
            return true;
        case 2:
        case 4: return convert_signed<std::int16_t>(line, variable);
        case 3:
        case 5: return convert_unsigned<std::uint16_t>(line, variable);
        case 6: return convert_signed<std::int32_t>(line, variable);
        case 7: return convert_unsigned<std::uint32_t>(line, variable);
        case 8: return convert_real<float>(line, variable);
        case 9: return convert_real<double>(line, variable);
        default: return false;
    }
}

}  // namespace console::detail
