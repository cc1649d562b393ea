#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "ask.hpp"
#include "console/stream.hpp"
#include "line.hpp"
#include "platform/platform.hpp"
#include "prompt.hpp"
#include "shown.hpp"
#include "value.hpp"

namespace console {

namespace {

using detail::text_max;

// The default, converted to the variable's type, in a slot of that type.
union Slot {
    char c;
    std::int16_t i16;
    std::uint16_t u16;
    std::int32_t i32;
    std::uint32_t u32;
    float f;
    double d;
};

// Toward zero, clamped to T's range; NaN gives 0.
template <class T>
T to_integer(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<T>::min();
    constexpr double hi = std::numeric_limits<T>::max();
    if (v <= lo) return std::numeric_limits<T>::min();
    if (v >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

static_assert(std::numeric_limits<float>::is_iec559, "a double beyond float's range becomes an infinity");

Slot convert_default(double fallback, int code, std::size_t& size) {
    Slot s{};
    switch (code) {
        case 0: s.c = to_integer<char>(fallback), size = sizeof s.c; break;
        case 2:
        case 4: s.i16 = to_integer<std::int16_t>(fallback), size = sizeof s.i16; break;
        case 3:
        case 5: s.u16 = to_integer<std::uint16_t>(fallback), size = sizeof s.u16; break;
        case 6: s.i32 = to_integer<std::int32_t>(fallback), size = sizeof s.i32; break;
        case 7: s.u32 = to_integer<std::uint32_t>(fallback), size = sizeof s.u32; break;
        case 8: s.f = static_cast<float>(fallback), size = sizeof s.f; break;
        default: s.d = fallback, size = sizeof s.d; break;
    }
    return s;
}

// Copies the line into a text variable: at most 39 characters, and not half
// of a UTF-8 character when the cut falls inside one.
void copy_text(char* variable, const detail::Line& line) {
    std::size_t n = line.size < text_max ? line.size : text_max;
    auto continuation = [&](std::size_t i) {
        return (static_cast<unsigned char>(line.text[i]) & 0xC0) == 0x80;
    };
    if (n < line.size && continuation(n)) {
        std::size_t lead = n;
        while (lead > 0 && n - lead < 3 && continuation(lead - 1)) --lead;
        if (lead > 0 && static_cast<unsigned char>(line.text[lead - 1]) >= 0xC0) n = lead - 1;
    }
    std::memcpy(variable, line.text, n);
    variable[n] = '\0';
}

// Reads the line, the prompt shown in front of it (written to out, or shown
// by the platform's line editor); what the prompt spilled before its last
// line end is already written. Gives whether a line came, and answer at_end
// when none did.
bool take_line(detail::Prompt& prompt, std::FILE* in, detail::Line& line, Answer& answer) {
    const bool read = detail::read_line(in, prompt.out, prompt.text, line) != platform::Read::ended;
    answer = read ? Answer::defaulted : Answer::at_end;
    return read;
}

}  // namespace

void detail::ask(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
                 std::FILE* in, std::FILE* out, Answer& answer) {
    answer = Answer::defaulted;
    const char* d = descriptor == nullptr ? "" : descriptor;
    detail::Prompt prompt;
    detail::start(prompt, out);
    put(prompt, label == nullptr ? "" : label);
    put(prompt, " [");
    const int code = detail::type_code(d);
    if (code < 0) {
        spill(prompt);
        cf(d, out);
        std::fputs("VIN ERROR\n", out);
        return;
    }
    detail::Line line;
    if (code == 1) {
        char* text = static_cast<char*>(variable);
        put(prompt, text, strnlen(text, text_max));
        put(prompt, "] ? ");
        if (take_line(prompt, in, line, answer) && line.size > 0) {
            copy_text(text, line);
            answer = Answer::typed;
        }
        return;
    }

    // The default is shown and the line converted with '.' as the decimal
    // point; the line itself is typed in the program's own locale, in which
    // the line editor knows the characters.
    std::size_t size = 0;
    const Slot fallback_value = convert_default(fallback, code, size);
    {
        const platform::CLocale c_locale;
        char shown[detail::shown_size];
        std::size_t shown_length = 0;
        if (detail::show(&fallback_value, d, code, shown, shown_length, out)) {
            put(prompt, shown, shown_length);
        } else {
            put(prompt, "vpr ERROR\n");
        }
    }
    if (unit != nullptr && *unit != '\0') {
        put(prompt, " ");
        put(prompt, unit);
    }
    put(prompt, "] ? ");
    const bool read = take_line(prompt, in, line, answer);
    const platform::CLocale c_locale;
    if (read && detail::convert_line(line, code, variable)) {
        answer = Answer::typed;
    } else {
        std::memcpy(variable, &fallback_value, size);
    }
}

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out, Answer& answer) {
    detail::ask(label, variable, descriptor, fallback, unit, in, out, answer);
}

void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         std::FILE* in, std::FILE* out) {
    Answer ignored;
    detail::ask(label, variable, descriptor, fallback, unit, in, out, ignored);
}

}  // namespace console
