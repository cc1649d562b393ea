#include "testing/decimal_comma.hpp"

#include <clocale>
#include <cstring>

#ifndef _WIN32
#include <locale.h>
#endif

namespace circ::testing {

#ifdef _WIN32

namespace {
char previous_name[256];  // longer than any locale name Windows gives
}  // namespace

const char* DecimalComma::name() { return "German_Germany.1252"; }

DecimalComma::DecimalComma() : german_(nullptr), previous_(nullptr) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    if (previous == nullptr || std::strlen(previous) >= sizeof previous_name) return;
    // The next setlocale call may overwrite the string returned by the query, so the name is
    // copied first.
    std::strcpy(previous_name, previous);
    german_ = std::setlocale(LC_ALL, name());
    previous_ = previous_name;
}

DecimalComma::~DecimalComma() {
    if (german_ != nullptr) std::setlocale(LC_ALL, static_cast<const char*>(previous_));
}

#else

const char* DecimalComma::name() { return "de_DE.UTF-8"; }

DecimalComma::DecimalComma() : german_(nullptr), previous_(nullptr) {
    const locale_t german = newlocale(LC_ALL_MASK, name(), static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) return;
    // musl (Emscripten's C library) makes a locale of any name, and every
    // one of them has the decimal point of "C": that is no decimal comma.
    const locale_t previous = uselocale(german);
    if (std::strcmp(localeconv()->decimal_point, ",") != 0) {
        uselocale(previous);
        freelocale(german);
        return;
    }
    german_ = german;
    previous_ = previous;
}

DecimalComma::~DecimalComma() {
    if (german_ == nullptr) return;
    // The thread must leave the German locale before it is freed.
    uselocale(static_cast<locale_t>(previous_));
    freelocale(static_cast<locale_t>(german_));
}

#endif

}  // namespace circ::testing
