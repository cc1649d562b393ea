// '.' as the decimal point: the thread's own locale switched to "C" for a
// while (POSIX 2008 uselocale).
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>  // where macOS declares newlocale and uselocale
#endif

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

}  // namespace

CLocale::CLocale() : put_back_(nullptr) {
    const locale_t c = c_locale();
    if (c != static_cast<locale_t>(nullptr)) put_back_ = uselocale(c);
}

CLocale::~CLocale() {
    if (put_back_ != nullptr) uselocale(static_cast<locale_t>(put_back_));
}

}  // namespace platform
