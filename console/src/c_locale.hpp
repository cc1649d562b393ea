// Runs a routine in the "C" locale, so that printf, strtod and the character
// classes use '.' and plain ASCII whatever locale the program has set.
#pragma once

#include <locale.h>

namespace console::detail {

// Switches the calling thread to the "C" locale for its lifetime. glibc hands
// back a static object for "C" without allocating.
class CLocale {
public:
    CLocale() : c_(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (c_ != static_cast<locale_t>(nullptr)) previous_ = uselocale(c_);
    }
    ~CLocale() {
        if (c_ == static_cast<locale_t>(nullptr)) return;
        uselocale(previous_);
        freelocale(c_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t c_;
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

}  // namespace console::detail
