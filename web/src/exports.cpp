// What the page's JavaScript calls. It writes the fields' texts into the
// input area, each ended by a line end, and asks for a calculator's answer,
// which comes back as lines of text (page.js reads them):
//   F t SHOWN   a field read as the value SHOWN (t: typed, d: the default)
//   R LINE      a result line as the program prints it, or its message
//   X LINE      a result line with its values to 17 significant digits, when
//               there is a circle
// Then it may ask for the drawing of that answer, SVG or DXF in a unit, the
// bytes that --drawing writes.
#include <cstdio>
#include <cstring>

#include "numtext/numtext.hpp"
#include "page.hpp"

namespace {

char input[8192];
char output[8192];
page::Answer answers[2];
// Room for a drawing: every text of a figure at its longest is far within it.
char picture[256 * 1024];
int picture_size = -1;

std::size_t put(std::size_t at, const char* text) {
    const std::size_t n = std::strlen(text);
    if (at + n + 1 >= sizeof output) return at;
    std::memcpy(output + at, text, n + 1);
    return at + n;
}

}  // namespace

extern "C" {

// The input area and its size, for the page's fields.
char* page_input() { return input; }
int page_input_room() { return static_cast<int>(sizeof input); }

// The answer of calculator 0 (circxy) or 1 (circlen) for the fields in the
// input area; a field missing from it is empty.
const char* page_answer(int which) {
    const page::Calculator calculator = which == 0 ? page::Calculator::circxy : page::Calculator::circlen;
    const char* text[page::most_fields];
    input[sizeof input - 1] = '\0';
    char* p = input;
    static char empty[] = "";
    for (int i = 0; i < page::fields(calculator); ++i) {
        char* end = std::strchr(p, '\n');
        text[i] = end != nullptr ? p : empty;
        if (end != nullptr) {
            *end = '\0';
            p = end + 1;
        }
    }
    page::Answer& a = answers[which == 0 ? 0 : 1];
    page::answer(calculator, text, a);
    std::size_t at = 0;
    for (int i = 0; i < a.fields; ++i) {
        at = put(at, a.reading[i].typed ? "F t " : "F d ");
        at = put(at, a.reading[i].shown);
        at = put(at, "\n");
    }
    for (int i = 0; i < a.lines; ++i) {
        at = put(at, "R ");
        at = put(at, a.line[i]);
        at = put(at, "\n");
    }
    // The result lines again, their values to 17 significant digits.
    if (a.exacts > 0) {
        char n[3][numtext::number_room];
        for (int i = 0; i < a.exacts; ++i) numtext::exact(a.exact[i], n[i], sizeof n[i]);
        char line[page::line_room];
        if (a.calculator == page::Calculator::circxy) {
            std::snprintf(line, sizeof line,
                          "X radius of circle = %s\nX circle center coordinates (x,y) = (%s, %s)\n", n[2],
                          n[0], n[1]);
        } else {
            std::snprintf(line, sizeof line, "X RADIUS = %s\nX DIAMETER = %s\n", n[0], n[1]);
        }
        at = put(at, line);
    }
    return output;
}

// The drawing of calculator which's last answer: format 0 SVG, 1 DXF; unit
// 0 to 5 for none, mm, cm, m, in, ft. Gives the text (page_drawing_size
// bytes, no zero byte), with a size of -1 when there is no drawing.
const char* page_drawing(int which, int format, int unit) {
    const page::Answer& a = answers[which == 0 ? 0 : 1];
    picture_size = -1;
    if (!a.drawn || unit < 0 || unit > 5) return picture;
    drawing::Buffer buffer{picture, sizeof picture, 0, 0};
    drawing::Report report;
    const drawing::Options options{format == 1 ? drawing::Format::dxf : drawing::Format::svg,
                                   static_cast<drawing::Unit>(unit)};
    drawing::write(a.figure, options, drawing::buffer_sink(buffer), report);
    if (buffer.lost == 0) picture_size = static_cast<int>(buffer.size);
    return picture;
}

int page_drawing_size() { return picture_size; }
}
