// The font every text of a drawing is measured in, and named in the SVG:
// DejaVu Sans (Debian's fonts-dejavu-core), regular and bold.
#pragma once

namespace drawing {

// The name written into the drawing, with the generic family after it.
inline constexpr const char* font_family = "DejaVu Sans, sans-serif";
inline constexpr const char* dxf_font_file = "DejaVuSans.ttf";

// Of the font's em: the height of a capital (the text height of a DXF
// TEXT), and how far the tallest letter rises above the baseline and the
// deepest falls below it.
inline constexpr double cap_height = 1493.0 / 2048;
inline constexpr double ascent = 1556.0 / 2048;  // 'l', 'd'
inline constexpr double descent = 483.0 / 2048;  // '|'; 'g' and 'p' reach 426

// How far text advances, in ems, written in the font of size 1: the sum of
// its characters' advance widths, a byte outside printable ASCII counted as
// a whole em (wider than any of the font's Latin letters).
double advance(const char* text, bool bold);

}  // namespace drawing
