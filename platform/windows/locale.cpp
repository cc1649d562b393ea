// '.' as the decimal point on Windows. The C runtime the programs link
// (msvcrt) has one locale for the whole process and no locale per thread,
// and its printf and strtod follow that locale. So the process's numeric
// and character-class categories are set to "C" while an object lives, and
// only when they are not "C" already: a program that never chose a locale,
// as ours, changes nothing, and nested objects leave it to the outermost.
#include <clocale>
#include <cstring>

#include "platform/platform.hpp"

namespace platform {

namespace {

// The categories that decide the decimal point and the character classes.
constexpr int categories[] = {LC_NUMERIC, LC_CTYPE};
constexpr std::size_t name_size = 256;  // longer than any locale name Windows gives

// The names to put back, for the outermost object that switched.
struct Saved {
    char names[2][name_size];
};
Saved saved;

bool is_c(int category) {
    const char* name = std::setlocale(category, nullptr);
    return name != nullptr && std::strcmp(name, "C") == 0;
}

}  // namespace

CLocale::CLocale() : put_back_(nullptr) {
    if (is_c(LC_NUMERIC) && is_c(LC_CTYPE)) return;
    for (int i = 0; i < 2; ++i) {
        const char* name = std::setlocale(categories[i], nullptr);
        // A name that cannot be kept cannot be put back: the locale stays.
        if (name == nullptr || std::strlen(name) >= name_size) return;
        std::strcpy(saved.names[i], name);
    }
    for (int category : categories) std::setlocale(category, "C");
    put_back_ = &saved;
}

CLocale::~CLocale() {
    if (put_back_ == nullptr) return;
    for (int i = 0; i < 2; ++i) std::setlocale(categories[i], static_cast<Saved*>(put_back_)->names[i]);
}

}  // namespace platform
