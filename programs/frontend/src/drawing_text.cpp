/*
 * Formats numbers into a buffer the caller provides and writes text escaped for XML, each
 * character on its own.
 */
#include "frontend/drawing_text.hpp"

#include "console/console.hpp"
#include "platform/platform.hpp"

namespace frontend {

// Seventeen significant digits read back as the same double: 0.1 becomes 0.10000000000000001.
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

const char* shown_text(double v, char* text, std::size_t room) { return console::shown_real(v, text, room); }

void put_xml(std::FILE* file, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        switch (*c) {
            case '&': std::fputs("&amp;", file); break;
            case '<': std::fputs("&lt;", file); break;
            case '>': std::fputs("&gt;", file); break;
            case '"': std::fputs("&quot;", file); break;
            case '\'': std::fputs("&apos;", file); break;
            // XML 1.0 allows no control character below 0x20 but these three. The unsigned copy
            // keeps bytes of 0x80 and up out of the test.
            default: std::fputc(u < 0x20 && u != '\t' && u != '\n' && u != '\r' ? '?' : *c, file); break;
        }
    }
}

}  // namespace frontend
