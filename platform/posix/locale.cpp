// '.' as the decimal point: the thread's own locale switched to "C" for a
// while (POSIX 2008 uselocale).
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>  // where macOS declares newlocale and uselocale
#endif

#include <type_traits>

#include "platform/platform.hpp"

namespace platform {

// put_back_ holds the locale to return to; the one in force while the object
// lives is ours to free. glibc hands back a static object for "C", so this
// allocates nothing there.
static_assert(std::is_pointer_v<locale_t>, "a locale_t is kept as a pointer");

CLocale::CLocale() : put_back_(nullptr) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c != static_cast<locale_t>(nullptr)) put_back_ = uselocale(c);
}

CLocale::~CLocale() {
    if (put_back_ == nullptr) return;
    freelocale(uselocale(static_cast<locale_t>(put_back_)));
}

}  // namespace platform
