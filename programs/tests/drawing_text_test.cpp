// The texts and the triangle of a drawing: numbers in the C locale whatever
// locale is in force, labels safe for XML, lengths as the prompts show them,
// and circlen's triangle laid out against exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frontend/drawing_text.hpp"
#include "frontend/triangle.hpp"
#include "testing/decimal_comma.hpp"

namespace {

using frontend::number_room;

TEST(DrawingText, NumbersInTheCLocale) {
    struct Case {
        double v;
        const char* exact;
        int decimals;
        const char* fixed;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {0.1, "0.10000000000000001", 4, "0.1000", "0.1"},
        {-2.5, "-2.5", 6, "-2.500000", "-2.5"},
        {1234567.891, "1234567.8910000001", 4, "1234567.8910", "1,234,567.891"},
        {100, "100", 0, "100", "100"},
        {999, "999", 6, "999.000000", "999"},
        {-1000, "-1000", 6, "-1000.000000", "-1,000"},
        {1e-300, "1e-300", 4, "0.0000", "0"},
        {1e300, "1.0000000000000001e+300", 0,
         "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160",
         "1,000,000,000,000,000,052,504,760,255,204,420,248,704,468,581,108,159,154,915,854,115,511,802,457,988,908,195,786,371,375,080,447,864,043,704,443,832,883,878,176,942,523,235,360,430,575,644,792,184,786,706,982,848,387,200,926,575,803,737,830,233,794,788,090,059,368,953,234,970,799,945,081,119,038,967,640,880,074,652,742,780,142,494,579,258,788,820,056,842,838,115,669,472,196,386,865,459,400,540,160"},
    };
    // clang-format on
    for (const Case& c : cases) {
        char text[number_room];
        // 17 digits give the double back, read in the C locale.
        EXPECT_EQ(std::strtod(c.exact, nullptr), c.v) << c.exact;
        const circ::testing::DecimalComma comma;
        if (!comma.available()) std::printf("no %s locale here: the C locale only\n", comma.name());
        EXPECT_EQ(std::string(frontend::exact_text(c.v, text, sizeof text)), c.exact);
        EXPECT_EQ(std::string(frontend::fixed_text(c.v, c.decimals, text, sizeof text)), c.fixed);
        EXPECT_EQ(std::string(frontend::shown_text(c.v, text, sizeof text)), c.shown);
    }
    // The largest double, with six decimals and its separators, fits.
    char text[number_room];
    const double most = 1.7976931348623157e308;
    EXPECT_EQ(std::string(frontend::fixed_text(-most, 6, text, sizeof text)).size(), 317u);
    EXPECT_EQ(std::string(frontend::shown_text(-most, text, sizeof text)).size(), 412u);
}

TEST(DrawingText, LabelsEscapedForXml) {
    const struct {
        const char* text;
        const char* xml;
    } cases[] = {
        {"RADIUS = 2.5", "RADIUS = 2.5"},
        {"<a & 'b' \"c\">", "&lt;a &amp; &apos;b&apos; &quot;c&quot;&gt;"},
        {"tab\tbell\a\x1b[31m", "tab\tbell??[31m"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) {
        std::FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        frontend::put_xml(f, c.text);
        std::rewind(f);
        char back[128] = {};
        const std::size_t n = std::fread(back, 1, sizeof back - 1, f);
        std::fclose(f);
        EXPECT_EQ(std::string(back, n), c.xml) << c.text;
    }
}

// The triangle's corners and centre, against exact values: lengths that
// give integer or exactly known coordinates, a needle, and lengths whose
// squares overflow.
TEST(DrawingTriangle, LaidOutFromTheLengths) {
    struct Case {
        double l12, l13, l23;
        double x3, y3, cx, cy;
        double tolerance;  // relative to the longest length
    };
    // clang-format off
    const Case cases[] = {
        {3, 4, 5, 0, 4, 1.5, 2, 0},                 // the right angle at point 1
        {5, 3, 4, 1.8, 2.4, 2.5, 0, 1e-15},         // the right angle at point 3: the centre on the axis
        {4, 5, 3, 4, 3, 2, 1.5, 1e-15},             // at point 2
        {2, 2, 2, 1, std::sqrt(3.0), 1, 1 / std::sqrt(3.0), 1e-15},
        {2, 1.1, 1.1, 1, std::sqrt(0.21), 1, (0.21 - 1) / 2 / std::sqrt(0.21), 1e-15},  // obtuse at 3: below
        {1e-17, 1, 1, 5e-18, 1, 5e-18, 0.5, 1e-15},  // a needle, its short side on the axis
        {3e200, 4e200, 5e200, 0, 4e200, 1.5e200, 2e200, 1e-15},
        {3e-200, 4e-200, 5e-200, 0, 4e-200, 1.5e-200, 2e-200, 1e-15},
    };
    // clang-format on
    for (const Case& c : cases) {
        double x3 = 0, y3 = 0, cx = 0, cy = 0;
        frontend::lay_out_triangle(c.l12, c.l13, c.l23, x3, y3, cx, cy);
        const double scale = std::fmax(c.l12, std::fmax(c.l13, c.l23)) * c.tolerance;
        const std::string shown =
            std::to_string(c.l12) + " " + std::to_string(c.l13) + " " + std::to_string(c.l23);
        EXPECT_NEAR(x3, c.x3, scale) << shown;
        EXPECT_NEAR(y3, c.y3, scale) << shown;
        EXPECT_NEAR(cx, c.cx, scale) << shown;
        EXPECT_NEAR(cy, c.cy, scale) << shown;
    }
}

}  // namespace
