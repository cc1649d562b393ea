/*
 * Splits a printf format around its single conversion and writes that conversion out again in a
 * plain form. parse_format scans for '%', steps over "%%" and checks the one conversion against
 * the type code, leaving its parts and position in a Conversion. conversion_text builds a fresh
 * conversion from that record, so a successful parse must come first; copy_literal copies
 * stretches of the surrounding text.
 */
#include "format.hpp"

#include <cstring>

namespace console::detail {

namespace {

// strchr also finds the terminating zero of set, so without the first test a zero character would
// count as a member.
bool one_of(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The conversion characters each type code may be shown with.
const char* letters_for(int code) {
    if (code == 0) return "c";
    if (code == 1) return "s";
    if (code >= 2 && code <= 7) return "diuxXo";
    if (code == 8 || code == 9) return "eEfFgG";
    return "";
}

// Reads at most two decimal digits at format[i]; gives false for three.
bool read_field(const char* format, std::size_t size, std::size_t& i, int& value) {
    value = 0;
    int digits = 0;
    while (i < size && format[i] >= '0' && format[i] <= '9') {
        if (++digits > 2) return false;
        value = value * 10 + (format[i] - '0');
        ++i;
    }
    static_assert(field_max == 99, "two digits make the largest field");
    return true;
}

// Parses the conversion whose '%' stands at format[i] into conv.
bool parse_conversion(const char* format, std::size_t size, std::size_t i, int code, Conversion& conv) {
    conv.begin = i++;
    std::size_t nflags = 0;
    while (i < size && one_of(format[i], "-+ #0")) {
        // A repeated flag is kept once, so flags holds distinct characters and its closing zero
        // always fits.
        if (std::strchr(conv.flags, format[i]) == nullptr) {
            if (nflags + 1 >= sizeof conv.flags) return false;
            conv.flags[nflags++] = format[i];
            conv.flags[nflags] = '\0';
        }
        ++i;
    }
    conv.width = -1;
    // Leading zeros have already gone as flags: "%08d" gives the flag '0' and width 8.
    if (i < size && format[i] >= '1' && format[i] <= '9') {
        if (!read_field(format, size, i, conv.width)) return false;
    }
    conv.precision = -1;
    if (i < size && format[i] == '.') {
        ++i;
        // A point without digits gives precision 0, as in printf, while -1 means no point at all.
        if (!read_field(format, size, i, conv.precision)) return false;
    }
    const std::size_t length_begin = i;
    while (i < size && one_of(format[i], "hlL")) ++i;
    const std::size_t length = i - length_begin;
    if (i >= size) return false;
    conv.letter = format[i];
    conv.end = i + 1;
    if (!one_of(conv.letter, letters_for(code))) return false;

    const char* modifier = format + length_begin;
    const bool real = one_of(conv.letter, "eEfFgG");
    const bool integer = one_of(conv.letter, "diuxXo");
    if (length > 0) {
        // Integers may have h, hh, l, ll or a single L refused; "hl" fails because its letters
        // differ. Reals take one 'l' only.
        const bool same = length == 1 || modifier[0] == modifier[1];
        const bool integer_ok = integer && length <= 2 && same && (length == 1 || modifier[0] != 'L');
        const bool real_ok = real && length == 1 && modifier[0] == 'l';
        if (!integer_ok && !real_ok) return false;
    }
    // printf leaves these undefined: '#' but with o x X and reals, '0' with
    // c and s, a precision with c.
    if (std::strchr(conv.flags, '#') != nullptr && !one_of(conv.letter, "oxXeEfFgG")) return false;
    if (std::strchr(conv.flags, '0') != nullptr && one_of(conv.letter, "cs")) return false;
    if (conv.precision >= 0 && conv.letter == 'c') return false;
    return true;
}

}  // namespace

char conversion_letter(const char* descriptor) {
    const char* p = std::strpbrk(descriptor, "eEfFgG");
    return p == nullptr ? '\0' : *p;
}

bool parse_format(const char* format, std::size_t size, int code, Conversion& conv) {
    // The flags must start out empty, because parse_conversion appends to them. After a false
    // result conv may be partly filled.
    conv = Conversion{};
    bool found = false;
    for (std::size_t i = 0; i < size; ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < size && format[i + 1] == '%') {
            ++i;
            continue;
        }
        if (found || !parse_conversion(format, size, i, code, conv)) return false;
        found = true;
        // The loop's own increment then resumes just behind the conversion.
        i = conv.end - 1;
    }
    return found;
}

void conversion_text(const Conversion& conv, int code, char (&out)[conversion_size]) {
    std::size_t n = 0;
    out[n++] = '%';
    for (const char* f = conv.flags; *f != '\0'; ++f) out[n++] = *f;
    auto put_field = [&](int value) {
        if (value >= 10) out[n++] = static_cast<char>('0' + value / 10);
        out[n++] = static_cast<char>('0' + value % 10);
    };
    if (conv.width >= 0) put_field(conv.width);
    if (conv.precision >= 0) {
        out[n++] = '.';
        put_field(conv.precision);
    }
    // The length typed in the format is dropped and chosen from the code: "%-8lld" with code 4
    // becomes "%-8hd".
    if (code >= 2 && code <= 5) out[n++] = 'h';
    // A character is shown as a text, so the character 0 becomes an empty text and no NUL byte is
    // written.
    out[n++] = code == 0 ? 's' : conv.letter;
    out[n] = '\0';
}

// Gives the new end of out and writes no closing zero. The range must leave out the conversion,
// whose '%' would swallow the character after it.
std::size_t copy_literal(const char* format, std::size_t begin, std::size_t end, char* out, std::size_t at) {
    for (std::size_t i = begin; i < end; ++i) {
        out[at++] = format[i];
        if (format[i] == '%') ++i;  // the second '%' of "%%"
    }
    return at;
}

}  // namespace console::detail
