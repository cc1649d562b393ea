#include "frontend/drawing_text.hpp"

#include <cstring>

#include "console/console.hpp"
#include "platform/platform.hpp"

namespace frontend {

const char* exact_text(double v, char* text, std::size_t room) {
    const platform::CLocale c_locale;
    std::snprintf(text, room, "%.17g", v);
    return text;
}

const char* fixed_text(double v, int decimals, char* text, std::size_t room) {
    const platform::CLocale c_locale;
    std::snprintf(text, room, "%.*f", decimals, v);
    return text;
}

const char* shown_text(double v, char* text, std::size_t room) {
    char plain[number_room];
    fixed_text(v, console::ndec(&v, "lf"), plain, sizeof plain);
    // ',' between the groups of the digits before the point (or the end).
    const char* digits = plain[0] == '-' ? plain + 1 : plain;
    std::size_t whole = std::strspn(digits, "0123456789");
    std::size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < room) text[n++] = c;
    };
    if (digits != plain) put('-');
    for (std::size_t i = 0; digits[i] != '\0'; ++i) {
        if (i > 0 && i < whole && (whole - i) % 3 == 0) put(',');
        put(digits[i]);
    }
    text[n] = '\0';
    return text;
}

void put_xml(std::FILE* file, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        switch (*c) {
            case '&': std::fputs("&amp;", file); break;
            case '<': std::fputs("&lt;", file); break;
            case '>': std::fputs("&gt;", file); break;
            case '"': std::fputs("&quot;", file); break;
            case '\'': std::fputs("&apos;", file); break;
            default: std::fputc(u < 0x20 && u != '\t' && u != '\n' && u != '\r' ? '?' : *c, file); break;
        }
    }
}

}  // namespace frontend
