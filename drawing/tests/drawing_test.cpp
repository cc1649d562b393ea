// The drawing's text on its way out: labels made safe for XML, and a
// caller's buffer that is too small keeps what fits and counts the rest.
#include <gtest/gtest.h>

#include <string>

#include "drawing/drawing.hpp"
#include "out.hpp"

namespace {

TEST(DrawingOut, LabelsEscapedForXml) {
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
        char back[128];
        drawing::Buffer buffer{.text = back, .room = sizeof back};
        {
            drawing::Out out(drawing::buffer_sink(buffer));
            out.xml(c.text);
        }
        EXPECT_EQ(std::string(back, buffer.size), c.xml) << c.text;
    }
}

// A drawing into a buffer: whole when it fits, cut with the rest counted
// when not, and the same text either way as far as it goes.
TEST(DrawingOut, IntoTheCallersBuffer) {
    const drawing::Figure figure{
        .title = "T", .x = {0, 1, 2}, .y = {0, 1, 0}, .circle = true, .cx = 1, .r = 1};
    for (const drawing::Format format : {drawing::Format::svg, drawing::Format::dxf}) {
        static char whole[1 << 16];
        drawing::Buffer big{.text = whole, .room = sizeof whole};
        drawing::Report report;
        drawing::write(figure, {.format = format}, drawing::buffer_sink(big), report);
        ASSERT_EQ(big.lost, 0u);
        ASSERT_GT(big.size, 1000u);
        char part[700];
        drawing::Buffer small{.text = part, .room = sizeof part};
        drawing::write(figure, {.format = format}, drawing::buffer_sink(small), report);
        EXPECT_EQ(small.size, sizeof part);
        EXPECT_EQ(small.size + small.lost, big.size);
        EXPECT_EQ(std::string(part, small.size), std::string(whole, small.size));
    }
}

}  // namespace
