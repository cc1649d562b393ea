#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/platform.hpp"
#include "testing/decimal_comma.hpp"

namespace {

std::string one_and_a_half() {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return text;
}

// '.' while the objects live, nested as the console routines nest them, and
// the program's own locale again once they are gone.
TEST(CLocale, PointWhileAliveThenThePrograms) {
    const circ::testing::DecimalComma german;
    if (!german.available())
        GTEST_SKIP() << "the " << german.name()
                     << " locale is not installed (install locales, then localedef)";
    ASSERT_EQ(one_and_a_half(), "1,5") << "the locale should use a decimal comma";
    {
        const platform::CLocale outer;
        EXPECT_EQ(one_and_a_half(), "1.5");
        {
            const platform::CLocale inner;
            EXPECT_EQ(one_and_a_half(), "1.5");
        }
        EXPECT_EQ(one_and_a_half(), "1.5") << "the inner object put back the outer one's locale";
    }
    EXPECT_EQ(one_and_a_half(), "1,5");
}

// The same when the program itself has chosen the locale (setlocale) and
// the thread follows it, as a program that calls setlocale(LC_ALL, "") does.
TEST(CLocale, PointUnderTheProgramsOwnLocale) {
    if (setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (install locales, then localedef)";
    ASSERT_EQ(one_and_a_half(), "1,5") << "the locale should use a decimal comma";
    {
        const platform::CLocale c_locale;
        EXPECT_EQ(one_and_a_half(), "1.5");
    }
    EXPECT_EQ(one_and_a_half(), "1,5");
    setlocale(LC_NUMERIC, "C");
}

}  // namespace
