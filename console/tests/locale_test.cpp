#include <gtest/gtest.h>

#include <locale.h>

#include <string>

#include "console/stream.hpp"
#include "console/tests/streams.hpp"

namespace {

using console::testing::dialogue;

// The decimal point is '.' whatever locale the program has chosen: shown,
// probed by ndec, and typed.
TEST(Locale, DecimalPointIsAlwaysPoint) {
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (german == static_cast<locale_t>(nullptr)) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    const locale_t previous = uselocale(german);
    char check[16];
    std::snprintf(check, sizeof check, "%.1f", 1.5);
    EXPECT_STREQ(check, "1,5") << "the locale should use a decimal comma";

    double x = 0.0;
    const std::string out = dialogue("2.25\n", [&](std::FILE* in, std::FILE* f) {
        console::vin("x", &x, "lf", 1234.5, "", in, f);
        console::vpr("y", &x, "le\n", f);
    });
    uselocale(previous);
    freelocale(german);
    EXPECT_EQ(out, "x [1,234.5] ? y = 2.25 E0\n");
    EXPECT_EQ(x, 2.25);
}

}  // namespace
