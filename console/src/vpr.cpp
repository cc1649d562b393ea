#include <cstdio>
#include <cstring>

#include "console/stream.hpp"
#include "engineering.hpp"
#include "format.hpp"
#include "numtext/numtext.hpp"
#include "platform/platform.hpp"
#include "shown.hpp"
#include "value.hpp"

namespace console {

namespace {

using detail::descriptor_max;
using detail::fetch;
using detail::fetch_real;
using detail::text_max;

// Room for the value text itself: the shown text less its line end.
constexpr std::size_t value_text_size = detail::shown_size - 1;

bool is_real(int code) { return code == 8 || code == 9; }

// Formats the value with a checked conversion into out; gives the length.
std::size_t render(char* out, std::size_t room, const char* conversion, int code, const void* value) {
    int n = 0;
    switch (code) {
        case 0: {
            const char character[2] = {fetch<char>(value), '\0'};  // empty for the character 0
            n = std::snprintf(out, room, conversion, character);
            break;
        }
        case 1: {
            // At most 39 characters are taken, so the copy ends in a zero even when the variable
            // has none within that reach.
            char text[text_max + 1];
            const std::size_t k = strnlen(static_cast<const char*>(value), text_max);
            std::memcpy(text, value, k);
            text[k] = '\0';
            n = std::snprintf(out, room, conversion, text);
            break;
        }
        case 2:
        case 4: n = std::snprintf(out, room, conversion, static_cast<int>(fetch<std::int16_t>(value))); break;
        case 3:
        case 5:
            // The unsigned fetch keeps 40000 as it is; a signed one would give -25536.
            n = std::snprintf(out, room, conversion, static_cast<int>(fetch<std::uint16_t>(value)));
            break;
        case 6: n = std::snprintf(out, room, conversion, static_cast<int>(fetch<std::int32_t>(value))); break;
        case 7:
            n = std::snprintf(out, room, conversion, static_cast<unsigned>(fetch<std::uint32_t>(value)));
            break;
        default: n = std::snprintf(out, room, conversion, fetch_real(value, code)); break;
    }
    // snprintf reports the length it needed, not what it stored, so this is the true length only
    // while room suffices.
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

// Builds the value text of vpr into text; gives false for a descriptor that
// cannot be used.
bool format_value(const void* value, const char* descriptor, int code, char* text, std::size_t& size,
                  std::FILE* out) {
    const std::size_t length = strnlen(descriptor, descriptor_max + 1);
    if (length > descriptor_max) return false;

    // Where the tail lies: format[tail_begin, tail_end), a literal text.
    const char* format = descriptor;
    std::size_t tail_begin = 0;
    std::size_t tail_end = length;
    char letter = '\0';
    char built[descriptor_max + 2];

    if (is_real(code) && std::strchr(descriptor, '%') == nullptr) {
        // Only the conversion letter and the tail count: the decimals are ndec's.
        letter = detail::conversion_letter(descriptor);
        const int decimals = ndec(value, descriptor, out);
        const double v = fetch_real(value, code);
        size = letter == 'f' || letter == 'F' ? numtext::fixed_fast(v, decimals, text) : 0;
        if (size == 0) {
            size = static_cast<std::size_t>(
                std::snprintf(text, value_text_size, numtext::precision_format(letter), decimals, v));
        }
        tail_begin = static_cast<std::size_t>(std::strchr(descriptor, letter) - descriptor) + 1;
        size = detail::copy_literal(descriptor, tail_begin, tail_end, text, size);
    } else {
        std::size_t format_size = length;
        if (std::strchr(descriptor, '%') == nullptr) {
            built[0] = '%';
            std::memcpy(built + 1, descriptor, length + 1);
            format = built;
            format_size = length + 1;
        }
        detail::Conversion conv{};
        if (!detail::parse_format(format, format_size, code, conv)) return false;
        char conversion[detail::conversion_size];
        detail::conversion_text(conv, code, conversion);
        size = detail::copy_literal(format, 0, conv.begin, text, 0);
        size += render(text + size, value_text_size - size, conversion, code, value);
        tail_begin = conv.end;
        tail_end = format_size;
        size = detail::copy_literal(format, tail_begin, tail_end, text, size);
        letter = conv.letter;
    }

    if (is_real(code) &&
        (std::memchr(text, 'e', size) != nullptr || std::memchr(text, 'E', size) != nullptr)) {
        std::size_t mantissa_end = 0;
        size = detail::engineering(fetch_real(value, code), code == 8, letter, text, mantissa_end, out);
        size = detail::copy_literal(format, tail_begin, tail_end, text, size);
        numtext::group_thousands(text, size, mantissa_end);
    } else if (code >= 4) {
        numtext::group_thousands(text, size, size);
    }
    return true;
}

}  // namespace

bool detail::show(const void* value, const char* descriptor, int code, char (&text)[shown_size],
                  std::size_t& size, std::FILE* messages) {
    size = 0;
    if (!format_value(value, descriptor, code, text, size, messages)) {
        size = 0;
        return false;
    }
    // A bare real descriptor loses what stands before its letter, so a line end there is added
    // here; value_text_size leaves the byte for it.
    if (std::strchr(descriptor, '\n') != nullptr && std::memchr(text, '\n', size) == nullptr)
        text[size++] = '\n';
    return true;
}

void vpr(const char* label, const void* value, const char* descriptor, std::FILE* out) {
    const platform::CLocale c_locale;
    const char* d = descriptor == nullptr ? "" : descriptor;
    const int code = cf(d, out);
    char text[detail::shown_size];
    std::size_t size = 0;
    // The value is formatted before the label is written, so a refused descriptor prints the error
    // without a label.
    if (code < 0 || !detail::show(value, d, code, text, size, out)) {
        std::fputs("vpr ERROR\n", out);
        return;
    }
    if (label != nullptr && *label != '\0') {
        std::fputs(label, out);
        std::fputs(" = ", out);
    }
    std::fwrite(text, 1, size, out);
}

}  // namespace console
