// '.' as the decimal point. Emscripten's C library (musl) formats and reads
// numbers as the "C" locale does in every locale it offers: its only
// locales are "C" and "C.UTF-8", which share LC_NUMERIC, and its character
// classes are ASCII's for the conversions' digits and blanks. So there is
// nothing to switch, and nothing to put back.
#include "platform/platform.hpp"

namespace platform {

CLocale::CLocale() : put_back_(nullptr) {}

// Nothing was switched, so put_back_ stays null.
CLocale::~CLocale() { static_cast<void>(put_back_); }

}  // namespace platform
