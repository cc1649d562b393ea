/*
 * Turns a laid-out scene into ASCII DXF text, a stream of group codes each followed by its value
 * on the next line. A small writer object holds the output and the running entity handle; the
 * section functions pass it along, and one switch turns the scene's items into entities, mapping
 * page millimetres back to user units unless an item carries exact coordinates. Fixed handles tie
 * the sections together: entities and blocks name owners that the tables define, so handles and
 * layer names have to stay in step.
 */
#include "dxf.hpp"

#include <cmath>

#include "font.hpp"
#include "numtext/numtext.hpp"

namespace drawing {

namespace {

// The handles of the fixed objects; the entities' come after them.
enum Handle : unsigned {
    block_record_table = 1,
    layer_table,
    style_table,
    linetype_table,
    view_table,
    ucs_table,
    vport_table,
    appid_table,
    dimstyle_table,
    model_record,
    paper_record,
    model_block,
    model_end,
    paper_block,
    paper_end,
    root_dictionary,
    group_dictionary,
    vport_record,
    by_block,
    by_layer,
    continuous,
    standard_style,
    acad_appid,
    standard_dimstyle,
    first_layer,  // layers 0, POINTS, CIRCLE, TRIANGLE, CONSTRUCTION, LABELS
    // Six handles, 25 to 30, are held for the layers, so the first entity gets 31, written 1F. A
    // further layer needs this 6, both layer arrays, and the count and loop in tables() changed
    // together.
    first_entity = first_layer + 6,
};

const char* const layers[] = {"0", "POINTS", "CIRCLE", "TRIANGLE", "CONSTRUCTION", "LABELS"};
const int layer_colours[] = {7, 1, 7, 5, 5, 3};

struct Dxf {
    Out& f;
    unsigned next = first_entity;

    // A group code right-aligned in three places, as "%3d" writes it.
    void code(int c) {
        // Code 5 gets two blanks before it, code 70 one, and code 330 none.
        if (c < 100) f.put(' ');
        if (c < 10) f.put(' ');
        f.integer(c);
        f.put('\n');
    }
    void pair(int c, const char* value) {
        code(c);
        f.put(value);
        f.put('\n');
    }
    void pair(int c, int value) {
        code(c);
        f.integer(value);
        f.put('\n');
    }
    void handle(int c, unsigned h) {
        code(c);
        f.hexadecimal(h);
        f.put('\n');
    }
    void real(int c, double v) {
        char text[numtext::number_room];
        pair(c, numtext::exact(v, text, sizeof text));
    }
    // The start of an entity in model space.
    void entity(const char* type, const char* layer, const char* subclass) {
        pair(0, type);
        // Taking the handle from a running count keeps it unique in the drawing; the owner is the
        // model space record that tables() writes.
        handle(5, next++);
        handle(330, model_record);
        pair(100, "AcDbEntity");
        pair(8, layer);
        pair(100, subclass);
    }
    void table(const char* name, unsigned h, int count) {
        pair(0, "TABLE");
        pair(2, name);
        handle(5, h);
        handle(330, 0);
        pair(100, "AcDbSymbolTable");
        pair(70, count);
    }
    void record(const char* type, unsigned h, unsigned owner, const char* subclass, const char* name) {
        pair(0, type);
        handle(5, h);
        handle(330, owner);
        pair(100, "AcDbSymbolTableRecord");
        pair(100, subclass);
        pair(2, name);
        pair(70, 0);
    }
};

bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// The page's millimetres in the user's units, as the scene's frame says.
double user_x(const Scene& s, double x) { return (s.ox * 0.5 + (x - s.x0) / s.k * s.half) * 2; }
// The page's y runs down and the user's up, hence y0 - y. Both maps add at half size and double
// last, so a large offset does not overflow on the way: from -1.5e308, an offset of 3e308 exceeds
// a double, but -0.75e308 + 1.5e308 doubles to 1.5e308.
double user_y(const Scene& s, double y) { return (s.oy * 0.5 + (s.y0 - y) / s.k * s.half) * 2; }

void xy(Dxf& o, int code, double x, double y) {
    // A point's y and z codes lie 10 and 20 above its x code, so code 11 writes 11, 21 and 31; z
    // is 0 throughout.
    o.real(code, x);
    o.real(code + 10, y);
    o.real(code + 20, 0);
}

void line(Dxf& o, const char* layer, double x1, double y1, double x2, double y2) {
    // Tested before the entity starts, because text already sent to the sink cannot be taken back;
    // a skipped line also uses up no handle.
    if (!finite(x1, y1) || !finite(x2, y2)) return;
    o.entity("LINE", layer, "AcDbLine");
    xy(o, 10, x1, y1);
    xy(o, 11, x2, y2);
}

const char* layer_name(Layer layer) {
    switch (layer) {
        case Layer::circle: return "CIRCLE";
        case Layer::triangle: return "TRIANGLE";
        case Layer::points: return "POINTS";
        case Layer::labels: return "LABELS";
        // A layer without a case of its own lands here. The names returned have to be among those
        // in layers, which tables() defines.
        default: return "CONSTRUCTION";
    }
}

void item(Dxf& o, const Scene& s, const Item& i) {
    const char* layer = layer_name(i.layer);
    // Exact items keep their user coordinates untouched, without the rounding of a trip through
    // the page.
    const double x = i.exact ? i.ux : user_x(s, i.x), y = i.exact ? i.uy : user_y(s, i.y);
    switch (i.shape) {
        case Shape::circle:
            o.entity("CIRCLE", layer, "AcDbCircle");
            xy(o, 10, i.ux, i.uy);
            o.real(40, i.ur);
            break;
        case Shape::arc:
            // An open polyline of two vertices stands in for the ARC, so no centre or radius is
            // written. Code 42 belongs to the vertex before it, so it has to come between the two
            // points; DXF reads it as the tangent of a quarter of the arc's angle, 1 for a half
            // circle.
            if (i.bulge) {
                o.entity("LWPOLYLINE", layer, "AcDbPolyline");
                o.pair(90, 2);
                o.pair(70, 0);
                o.real(10, i.ux);
                o.real(20, i.uy);
                o.real(42, i.bulge_value);
                o.real(10, i.ux2);
                o.real(20, i.uy2);
                break;
            }
            o.entity("ARC", layer, "AcDbCircle");
            xy(o, 10, i.ux, i.uy);
            o.real(40, i.ur);
            // An ARC has two subclass parts: the circle's centre and radius first, then its own
            // angles, which DXF takes in degrees, counterclockwise from 50 to 51.
            o.pair(100, "AcDbArc");
            o.real(50, i.start_angle);
            o.real(51, i.end_angle);
            break;
        case Shape::dot:
            if (!finite(x, y)) return;
            o.entity("POINT", layer, "AcDbPoint");
            xy(o, 10, x, y);
            break;
        case Shape::line:
        case Shape::dashed_line:
            // No line type is written, so a dashed line also takes its layer's, Continuous.
            if (i.exact) {
                line(o, layer, i.ux, i.uy, i.ux2, i.uy2);
            } else {
                line(o, layer, x, y, user_x(s, i.x2), user_y(s, i.y2));
            }
            break;
        case Shape::arrow_head: {
            // A SOLID of three corners, its third given twice.
            const double bx = i.x - i.x2 * i.r, by = i.y - i.y2 * i.r;
            // (x, y) is the tip, (x2, y2) the direction and r the length, all on the page. With
            // tip (10, 0), direction (1, 0) and r 2, the base centre is (8, 0) and the base
            // corners are (8, 1) and (8, -1).
            const double sx = -i.y2 * i.r / 2, sy = i.x2 * i.r / 2;
            const double corners[4][2] = {
                {i.x, i.y}, {bx + sx, by + sy}, {bx - sx, by - sy}, {bx - sx, by - sy}};
            // All corners are checked first, so that a bad one cannot leave a SOLID half written.
            for (const auto& c : corners) {
                if (!finite(user_x(s, c[0]), user_y(s, c[1]))) return;
            }
            o.entity("SOLID", layer, "AcDbTrace");
            for (int n = 0; n < 4; ++n) xy(o, 10 + n, user_x(s, corners[n][0]), user_y(s, corners[n][1]));
            break;
        }
        case Shape::text: {
            // The height of a capital, as a CAD program measures a TEXT.
            const double height = i.r * cap_height / s.k * s.half * 2;
            // Written as !(height > 0) so that NaN is refused along with zero and negative
            // heights.
            if (!finite(x, y) || !(height > 0) || !std::isfinite(height)) return;
            o.entity("TEXT", layer, "AcDbText");
            xy(o, 10, x, y);
            o.real(40, height);
            o.pair(1, i.text);
            o.pair(7, "Standard");
            // For middle and end alignment DXF places the text by the second point, code 11, so
            // both points are given the same place. Start alignment is the default and needs
            // neither.
            if (i.align != Align::start) {
                o.pair(72, i.align == Align::middle ? 1 : 2);
                xy(o, 11, x, y);
            }
            // TEXT carries this marker twice; the vertical alignment, code 73, belongs after the
            // second.
            o.pair(100, "AcDbText");
            if (i.align != Align::start) o.pair(73, 0);
            break;
        }
    }
}

// $INSUNITS: 0 unitless, 4 mm, 5 cm, 6 m, 1 in, 2 ft.
int insunits(Unit unit) {
    switch (unit) {
        case Unit::mm: return 4;
        case Unit::cm: return 5;
        case Unit::m: return 6;
        case Unit::in: return 1;
        case Unit::ft: return 2;
        default: return 0;
    }
}

void header(Dxf& o, const Scene& s) {
    const Unit unit = s.unit;
    o.pair(0, "SECTION");
    o.pair(2, "HEADER");
    o.pair(9, "$ACADVER");
    o.pair(1, "AC1015");
    o.pair(9, "$HANDSEED");
    // The seed is the next handle free for a CAD program, so it has to stay above those in use. It
    // is written before the entities are counted, hence a fixed value, which leaves them 31 to
    // 1048574.
    o.handle(5, 0xFFFFF);
    o.pair(9, "$INSUNITS");
    o.pair(70, insunits(unit));
    o.pair(9, "$MEASUREMENT");
    // 0 means imperial and 1 metric; a drawing without a unit counts as metric.
    o.pair(70, unit == Unit::in || unit == Unit::ft ? 0 : 1);
    // The page's corners, so that a viewer opens on the drawing.
    const double x0 = user_x(s, 0), y0 = user_y(s, s.height), x1 = user_x(s, s.width), y1 = user_y(s, 0);
    // The page's bottom edge, y = s.height, gives the smaller user y because user_y turns the axis
    // over. If a corner is not finite, both extents are left out.
    if (finite(x0, y0) && finite(x1, y1)) {
        o.pair(9, "$EXTMIN");
        xy(o, 10, x0, y0);
        o.pair(9, "$EXTMAX");
        xy(o, 10, x1, y1);
    }
    o.pair(0, "ENDSEC");
    o.pair(0, "SECTION");
    o.pair(2, "CLASSES");
    o.pair(0, "ENDSEC");
}

void tables(Dxf& o) {
    o.pair(0, "SECTION");
    o.pair(2, "TABLES");
    o.table("VPORT", vport_table, 1);
    o.record("VPORT", vport_record, vport_table, "AcDbViewportTableRecord", "*Active");
    o.pair(0, "ENDTAB");
    o.table("LTYPE", linetype_table, 3);
    const unsigned types[] = {by_block, by_layer, continuous};
    const char* type_names[] = {"ByBlock", "ByLayer", "Continuous"};
    for (int i = 0; i < 3; ++i) {
        o.record("LTYPE", types[i], linetype_table, "AcDbLinetypeTableRecord", type_names[i]);
        o.pair(3, i == 2 ? "Solid line" : "");
        o.pair(72, 65);
        // No dash elements and a pattern length of 0 make each of the three a line without gaps.
        o.pair(73, 0);
        o.real(40, 0);
    }
    o.pair(0, "ENDTAB");
    o.table("LAYER", layer_table, 6);
    for (int i = 0; i < 6; ++i) {
        // Layer i gets handle 25 + i, so CONSTRUCTION, at index 4, is 29, written 1D.
        o.record("LAYER", first_layer + static_cast<unsigned>(i), layer_table, "AcDbLayerTableRecord",
                 layers[i]);
        o.pair(62, layer_colours[i]);
        o.pair(6, "Continuous");
    }
    o.pair(0, "ENDTAB");
    o.table("STYLE", style_table, 1);
    o.record("STYLE", standard_style, style_table, "AcDbTextStyleTableRecord", "Standard");
    // A height of 0 leaves the style without a fixed one, so the height each TEXT gives applies.
    o.real(40, 0);
    o.real(41, 1);
    o.real(50, 0);
    o.pair(71, 0);
    o.real(42, 2.5);
    o.pair(3, dxf_font_file);
    o.pair(4, "");
    o.pair(0, "ENDTAB");
    o.table("VIEW", view_table, 0);
    o.pair(0, "ENDTAB");
    o.table("UCS", ucs_table, 0);
    o.pair(0, "ENDTAB");
    o.table("APPID", appid_table, 1);
    o.record("APPID", acad_appid, appid_table, "AcDbRegAppTableRecord", "ACAD");
    o.pair(0, "ENDTAB");
    o.table("DIMSTYLE", dimstyle_table, 1);
    o.pair(100, "AcDbDimStyleTable");
    // Written out by hand because a DIMSTYLE record has its handle under code 105, where record()
    // would write 5.
    o.pair(0, "DIMSTYLE");
    o.handle(105, standard_dimstyle);
    o.handle(330, dimstyle_table);
    o.pair(100, "AcDbSymbolTableRecord");
    o.pair(100, "AcDbDimStyleTableRecord");
    o.pair(2, "Standard");
    o.pair(70, 0);
    o.pair(0, "ENDTAB");
    o.table("BLOCK_RECORD", block_record_table, 2);
    o.record("BLOCK_RECORD", model_record, block_record_table, "AcDbBlockTableRecord", "*Model_Space");
    o.record("BLOCK_RECORD", paper_record, block_record_table, "AcDbBlockTableRecord", "*Paper_Space");
    o.pair(0, "ENDTAB");
    o.pair(0, "ENDSEC");
}

void blocks(Dxf& o) {
    o.pair(0, "SECTION");
    o.pair(2, "BLOCKS");
    const unsigned begin[] = {model_block, paper_block}, end[] = {model_end, paper_end};
    const unsigned owner[] = {model_record, paper_record};
    const char* names[] = {"*Model_Space", "*Paper_Space"};
    // Both blocks stay empty, as the drawing's items go into the ENTITIES section. Each is owned
    // by its block record, and code 67 marks the second as paper space.
    for (int i = 0; i < 2; ++i) {
        o.pair(0, "BLOCK");
        o.handle(5, begin[i]);
        o.handle(330, owner[i]);
        o.pair(100, "AcDbEntity");
        if (i == 1) o.pair(67, 1);
        o.pair(8, "0");
        o.pair(100, "AcDbBlockBegin");
        o.pair(2, names[i]);
        o.pair(70, 0);
        o.real(10, 0);
        o.real(20, 0);
        o.real(30, 0);
        o.pair(3, names[i]);
        o.pair(1, "");
        o.pair(0, "ENDBLK");
        o.handle(5, end[i]);
        o.handle(330, owner[i]);
        o.pair(100, "AcDbEntity");
        if (i == 1) o.pair(67, 1);
        o.pair(8, "0");
        o.pair(100, "AcDbBlockEnd");
    }
    o.pair(0, "ENDSEC");
}

void objects(Dxf& o) {
    o.pair(0, "SECTION");
    o.pair(2, "OBJECTS");
    o.pair(0, "DICTIONARY");
    o.handle(5, root_dictionary);
    // Owner 0 marks the root, which is why the fixed handles start at 1. Its one entry,
    // ACAD_GROUP, points to the empty dictionary below, which names the root as its owner in turn.
    o.handle(330, 0);
    o.pair(100, "AcDbDictionary");
    o.pair(281, 1);
    o.pair(3, "ACAD_GROUP");
    o.handle(350, group_dictionary);
    o.pair(0, "DICTIONARY");
    o.handle(5, group_dictionary);
    o.handle(330, root_dictionary);
    o.pair(100, "AcDbDictionary");
    o.pair(281, 1);
    o.pair(0, "ENDSEC");
}

}  // namespace

void write_dxf(Out& out, const Scene& s) {
    Dxf o{out};
    header(o, s);
    tables(o);
    blocks(o);
    o.pair(0, "SECTION");
    o.pair(2, "ENTITIES");
    // Entities follow the scene's order, and so do their handles; an item that is skipped leaves
    // no gap.
    for (int n = 0; n < s.count; ++n) item(o, s, s.items[n]);
    o.pair(0, "ENDSEC");
    objects(o);
    o.pair(0, "EOF");
}

}  // namespace drawing
