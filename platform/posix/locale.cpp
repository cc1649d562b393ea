// '.' as the decimal point: the thread's own locale switched to "C" for a
// while (POSIX 2008 uselocale), unless it is "C" already.
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>  // where macOS declares newlocale and uselocale
#endif

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "platform/platform.hpp"

namespace platform {

// put_back_ holds the locale to return to.
static_assert(std::is_pointer_v<locale_t>, "a locale_t is kept as a pointer");

namespace {

// The "C" locale, made at the first use and kept for the run: a locale
// object never changes, so every object and every thread can use the same.
// glibc hands back a static object for "C", so this allocates nothing there.
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// How many objects live on this thread. Inside an outer one the "C" locale
// is in force already, whether the outer one switched to it or found it.
thread_local int depth = 0;

// Whether the thread formats and reads as "C" already: it follows the
// program's locale, and the program has chosen none for the decimal point
// and the character classes, as ours have not except for the line editor on
// a terminal. Then nothing is switched, which saves two switches of every category at each prompt.
// setlocale only reads the names here; a program that changed its locale
// meanwhile in another thread would break every locale-dependent call
// anyway.
bool already_c() {
    if (uselocale(static_cast<locale_t>(nullptr)) != LC_GLOBAL_LOCALE) return false;
    for (int category : {LC_NUMERIC, LC_CTYPE}) {
        const char* name = setlocale(category, nullptr);
        if (name == nullptr || (std::strcmp(name, "C") != 0 && std::strcmp(name, "POSIX") != 0)) return false;
    }
    return true;
}

}  // namespace

CLocale::CLocale() : put_back_(nullptr) {
    if (depth++ > 0 || already_c()) return;
    const locale_t c = c_locale();
    if (c != static_cast<locale_t>(nullptr)) put_back_ = uselocale(c);
}

CLocale::~CLocale() {
    --depth;
    if (put_back_ != nullptr) uselocale(static_cast<locale_t>(put_back_));
}

}  // namespace platform
