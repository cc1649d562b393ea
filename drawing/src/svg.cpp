/*
 * Turns a laid-out scene into SVG text in one forward pass: the page's header, then one group per
 * kind of part, then the labels. The scene's item list is walked once for each group and filtered
 * by layer, so the painting order comes from the groups and not from the order in which items were
 * added. Groups carry the colours and strokes, while items write little more than their geometry
 * in page millimetres.
 */
#include "svg.hpp"

#include <cmath>

#include "font.hpp"
#include "numtext/numtext.hpp"

namespace drawing {

namespace {

// Page coordinates in mm to a micrometre: the scene draws no figure
// smaller than a centimetre, so a micrometre is finer than any detail.
void put_mm(Out& f, double v) {
    // A NaN or an infinity has no number form in an SVG attribute, so 0 is written in its place.
    char text[numtext::number_room];
    f.put(numtext::fixed(std::isfinite(v) ? v : 0.0, 3, text, sizeof text));
}

void attribute(Out& f, const char* name, double v) {
    f.put(' ');
    f.put(name);
    f.put("=\"");
    put_mm(f, v);
    f.put('"');
}

// The character after the pair either separates it from the next point (a space) or closes the
// points attribute (a quote).
void point(Out& f, double x, double y, char after) {
    put_mm(f, x);
    f.put(',');
    put_mm(f, y);
    f.put(after);
}

void item(Out& f, const Scene& s, const Item& i) {
    switch (i.shape) {
        case Shape::circle:
        case Shape::dot:
            f.put("<circle");
            attribute(f, "cx", i.x);
            attribute(f, "cy", i.y);
            attribute(f, "r", i.r);
            f.put("/>\n");
            break;
        case Shape::arc:
            f.put("<polyline points=\"");
            for (int n = 0; n <= arc_steps; ++n) point(f, s.arc_x[n], s.arc_y[n], n < arc_steps ? ' ' : '"');
            f.put("/>\n");
            break;
        case Shape::line:
        case Shape::dashed_line:
            f.put("<line");
            attribute(f, "x1", i.x);
            attribute(f, "y1", i.y);
            attribute(f, "x2", i.x2);
            attribute(f, "y2", i.y2);
            f.put(i.shape == Shape::dashed_line ? " stroke-dasharray=\"2,1\"/>\n" : "/>\n");
            break;
        case Shape::arrow_head: {
            // Back from the tip along the way, and a third of that to each side.
            const double bx = i.x - i.x2 * i.r, by = i.y - i.y2 * i.r;
            // With (x2, y2) a unit vector, the base is as wide as the head is long: a tip at 0,0
            // pointing along (1, 0) with r = 3 has its other corners at (-3, 1.5) and (-3, -1.5).
            const double sx = -i.y2 * i.r / 2, sy = i.x2 * i.r / 2;
            // The fill is set here because the construction group, where the arrow lies, has fill
            // none.
            f.put("<polygon fill=\"#0050b0\" points=\"");
            point(f, i.x, i.y, ' ');
            point(f, bx + sx, by + sy, ' ');
            point(f, bx - sx, by - sy, '"');
            f.put("/>\n");
            break;
        }
        case Shape::text:
            f.put("<text");
            attribute(f, "x", i.x);
            attribute(f, "y", i.y);
            attribute(f, "font-size", i.r);
            if (i.align == Align::middle) f.put(" text-anchor=\"middle\"");
            if (i.align == Align::end) f.put(" text-anchor=\"end\"");
            if (i.bold) f.put(" font-weight=\"bold\"");
            f.put('>');
            f.xml(i.text);
            f.put("</text>\n");
            break;
    }
}

// The groups, in the order they are painted, and the items of each.
struct Group {
    const char* open;
    Layer layers[2];
};
// A group with a single layer names it twice, which still writes each item once, since the two
// comparisons are joined by "or". Labels are left out because their opening tag needs font_family
// and they must be painted last, over the geometry.
constexpr Group groups[] = {
    {"<g id=\"circle\" fill=\"none\" stroke=\"black\" stroke-width=\"0.35\" stroke-linecap=\"round\">\n",
     {Layer::circle, Layer::circle}},
    {"<g id=\"construction\" fill=\"none\" stroke=\"#0050b0\" stroke-width=\"0.25\">\n",
     {Layer::construction, Layer::triangle}},
    {"<g id=\"points\" fill=\"#d00000\" stroke=\"none\">\n", {Layer::points, Layer::points}},
    {"<g id=\"scale\" stroke=\"black\" stroke-width=\"0.35\">\n", {Layer::scale, Layer::scale}},
};

}  // namespace

void write_svg(Out& f, const Scene& s) {
    char number[numtext::number_room];
    f.put(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "version=\"1.1\"");
    f.put(" width=\"");
    // Only the stated size changes to inches: a width of 254 mm becomes 10.0000in, while the
    // viewBox stays in millimetres, so the items' coordinates need no conversion.
    f.put(numtext::fixed(s.inches ? s.width / 25.4 : s.width, 4, number, sizeof number));
    f.put(s.inches ? "in\"" : "mm\"");
    f.put(" height=\"");
    f.put(numtext::fixed(s.inches ? s.height / 25.4 : s.height, 4, number, sizeof number));
    f.put(s.inches ? "in\"" : "mm\"");
    f.put(" viewBox=\"0 0 ");
    f.put(numtext::fixed(s.width, 4, number, sizeof number));
    f.put(' ');
    f.put(numtext::fixed(s.height, 4, number, sizeof number));
    f.put("\">\n<title>");
    f.xml(s.title);
    f.put("</title>\n<rect id=\"page\" x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
    for (const Group& g : groups) {
        f.put(g.open);
        for (int n = 0; n < s.count; ++n) {
            const Item& i = s.items[n];
            if (i.layer == g.layers[0] || i.layer == g.layers[1]) item(f, s, i);
        }
        f.put("</g>\n");
    }
    f.put("<g id=\"labels\" class=\"labels\" font-family=\"");
    f.put(font_family);
    f.put("\" fill=\"black\">\n");
    for (int n = 0; n < s.count; ++n) {
        if (s.items[n].layer == Layer::labels) item(f, s, s.items[n]);
    }
    f.put("</g>\n</svg>\n");
}

}  // namespace drawing
