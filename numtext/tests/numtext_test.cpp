// Numbers as texts: '.' as the decimal point whatever locale is in force,
// printf's digits, and the prompts' display with its separators.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "numtext/numtext.hpp"
#include "testing/decimal_comma.hpp"

namespace {

using numtext::number_room;

// Runs each value through the four writers while DecimalComma lives, then measures the longest
// texts; a decimal comma leaking into a text would fail its comparison.
TEST(Numtext, TheSameInEveryLocale) {
    struct Case {
        double v;
        const char* exact;
        const char* shortest;
        int decimals;
        const char* fixed;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {0.1, "0.10000000000000001", "0.1", 4, "0.1000", "0.1"},
        {-2.5, "-2.5", "-2.5", 6, "-2.500000", "-2.5"},
        {1234567.891, "1234567.8910000001", "1234567.891", 4, "1234567.8910", "1,234,567.891"},
        {100, "100", "1e+02", 0, "100", "100"},
        {999, "999", "999", 6, "999.000000", "999"},
        {-1000, "-1000", "-1e+03", 6, "-1000.000000", "-1,000"},
        {1e-300, "1e-300", "1e-300", 4, "0.0000", "0"},
        {1e300, "1.0000000000000001e+300", "1e+300", 0,
         "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160",
         "1,000,000,000,000,000,052,504,760,255,204,420,248,704,468,581,108,159,154,915,854,115,511,802,457,988,908,195,786,371,375,080,447,864,043,704,443,832,883,878,176,942,523,235,360,430,575,644,792,184,786,706,982,848,387,200,926,575,803,737,830,233,794,788,090,059,368,953,234,970,799,945,081,119,038,967,640,880,074,652,742,780,142,494,579,258,788,820,056,842,838,115,669,472,196,386,865,459,400,540,160"},
    };
    // clang-format on
    for (const Case& c : cases) {
        char text[number_room];
        // 17 digits give the double back, read in the C locale.
        EXPECT_EQ(std::strtod(c.exact, nullptr), c.v) << c.exact;
        // Constructed only after the strtod above, which under a decimal-comma locale would stop
        // at the '.'. It lives for one pass of the loop, since the next pass's strtod needs the
        // '.' again.
        const circ::testing::DecimalComma comma;
        if (!comma.available()) std::printf("no %s locale here: the C locale only\n", comma.name());
        EXPECT_EQ(std::string(numtext::exact(c.v, text, sizeof text)), c.exact);
        EXPECT_EQ(std::string(numtext::shortest(c.v, text, sizeof text)), c.shortest);
        // 1234567.891 with 4 decimals goes through fixed_fast as the integer 12345678910, which
        // gets its point back; 1e300 is beyond 2^52, so snprintf writes its 301 digits.
        EXPECT_EQ(std::string(numtext::fixed(c.v, c.decimals, text, sizeof text)), c.fixed);
        // 1e-300 shows as 0 because zero decimals already come within 1e-9; 1234567.891 is still
        // 0.001 off at two decimals, so it gets three.
        EXPECT_EQ(std::string(numtext::shown(c.v, text, sizeof text)), c.shown);
    }
    // The largest double, with six decimals and its separators, fits.
    char text[number_room];
    const double most = 1.7976931348623157e308;
    // Sign, digits, point and decimals: 1 + 309 + 1 + 6 = 317.
    EXPECT_EQ(std::string(numtext::fixed(-most, 6, text, sizeof text)).size(), 317u);
    // An integer needs no decimals here, so the length is a sign, 309 digits and 102 commas: 412.
    EXPECT_EQ(std::string(numtext::shown(-most, text, sizeof text)).size(), 412u);
}

}  // namespace
