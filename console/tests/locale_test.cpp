/*
 * Holds one prompt and one display under a decimal-comma locale, then compares the collected text
 * and the stored number once that scope has closed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/stream.hpp"
#include "streams.hpp"
#include "testing/decimal_comma.hpp"

namespace {

using console::testing::dialogue;

// The decimal point is '.' whatever locale the program has chosen: shown,
// probed by ndec, and typed.
TEST(Locale, DecimalPointIsAlwaysPoint) {
    double x = 0.0;
    std::string out;
    {
        const circ::testing::DecimalComma german;
        if (!german.available())
            GTEST_SKIP() << "the " << german.name()
                         << " locale is not installed (install locales, then localedef)";
        // Shows that the locale really took effect; under a point locale the checks below would
        // prove nothing.
        char check[16];
        std::snprintf(check, sizeof check, "%.1f", 1.5);
        EXPECT_STREQ(check, "1,5") << "the locale should use a decimal comma";

        out = dialogue("2.25\n", [&](std::FILE* in, std::FILE* f) {
            // Parsing by the locale would stop at the '.' and store 2; the comma in "1,234.5" only
            // groups thousands.
            console::vin("x", &x, "lf", 1234.5, "", in, f);
            console::vpr("y", &x, "le\n", f);
        });
    }
    EXPECT_EQ(out, "x [1,234.5] ? y = 2.25 E0\n");
    EXPECT_EQ(x, 2.25);
}

}  // namespace
