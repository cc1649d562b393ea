#include "dxf.hpp"

#include <cmath>

#include "numtext/numtext.hpp"

namespace drawing {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double degrees_per_radian = 180 / pi;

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
    first_entity = first_layer + 6,
};

const char* const layers[] = {"0", "POINTS", "CIRCLE", "TRIANGLE", "CONSTRUCTION", "LABELS"};
const int layer_colours[] = {7, 1, 7, 5, 5, 3};

struct Dxf {
    Out& f;
    unsigned next = first_entity;

    // A group code right-aligned in three places, as "%3d" writes it.
    void code(int c) {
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

void point(Dxf& o, double x, double y) {
    o.entity("POINT", "POINTS", "AcDbPoint");
    o.real(10, x);
    o.real(20, y);
    o.real(30, 0);
}

void line(Dxf& o, const char* layer, double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1) || !finite(x2, y2)) return;
    o.entity("LINE", layer, "AcDbLine");
    o.real(10, x1);
    o.real(20, y1);
    o.real(30, 0);
    o.real(11, x2);
    o.real(21, y2);
    o.real(31, 0);
}

void text(Dxf& o, double x, double y, double height, const char* words) {
    if (!finite(x, y) || !(height > 0) || !std::isfinite(height)) return;
    o.entity("TEXT", "LABELS", "AcDbText");
    o.real(10, x);
    o.real(20, y);
    o.real(30, 0);
    o.real(40, height);
    o.pair(1, words);
    o.pair(100, "AcDbText");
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

void header(Dxf& o, Unit unit) {
    o.pair(0, "SECTION");
    o.pair(2, "HEADER");
    o.pair(9, "$ACADVER");
    o.pair(1, "AC1015");
    o.pair(9, "$HANDSEED");
    o.handle(5, 0xFFFFF);
    o.pair(9, "$INSUNITS");
    o.pair(70, insunits(unit));
    o.pair(9, "$MEASUREMENT");
    o.pair(70, unit == Unit::in || unit == Unit::ft ? 0 : 1);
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
        o.pair(73, 0);
        o.real(40, 0);
    }
    o.pair(0, "ENDTAB");
    o.table("LAYER", layer_table, 6);
    for (int i = 0; i < 6; ++i) {
        o.record("LAYER", first_layer + static_cast<unsigned>(i), layer_table, "AcDbLayerTableRecord",
                 layers[i]);
        o.pair(62, layer_colours[i]);
        o.pair(6, "Continuous");
    }
    o.pair(0, "ENDTAB");
    o.table("STYLE", style_table, 1);
    o.record("STYLE", standard_style, style_table, "AcDbTextStyleTableRecord", "Standard");
    o.real(40, 0);
    o.real(41, 1);
    o.real(50, 0);
    o.pair(71, 0);
    o.real(42, 2.5);
    o.pair(3, "txt");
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

void write_dxf(Out& out, const Figure& fig, const Plan& plan, Unit unit) {
    Dxf o{out};
    Labels labels;
    label_figure(fig, plan, labels);
    header(o, unit);
    tables(o);
    blocks(o);
    o.pair(0, "SECTION");
    o.pair(2, "ENTITIES");

    // Texts a twentieth of the figure high; the labels' lines above it.
    const double size = plan.half / 10;
    const double span = 2 * plan.half;
    const double left = plan.ox + plan.lo_x * span, top = plan.oy + plan.hi_y * span;
    for (int i = 0; i < 3; ++i) {
        if (!plan.shown[i]) continue;
        point(o, fig.x[i], fig.y[i]);
        const char n[2] = {static_cast<char>('1' + i), '\0'};
        text(o, fig.x[i] + size / 2, fig.y[i] + size / 2, size, n);
    }
    if (plan.whole) {
        o.entity("CIRCLE", "CIRCLE", "AcDbCircle");
        o.real(10, fig.cx);
        o.real(20, fig.cy);
        o.real(30, 0);
        o.real(40, fig.r);
        line(o, "CONSTRUCTION", fig.cx, fig.cy, fig.x[0], fig.y[0]);
        text(o, fig.cx + size / 2, fig.cy - size * 1.5, size, "centre");
    } else if (plan.flat) {
        // Counter-clockwise from start to end, the short way: from a to b or
        // from b to a. Halves, so that no difference overflows.
        double start = std::atan2(fig.y[plan.a] * 0.5 - fig.cy * 0.5, fig.x[plan.a] * 0.5 - fig.cx * 0.5);
        double end = std::atan2(fig.y[plan.b] * 0.5 - fig.cy * 0.5, fig.x[plan.b] * 0.5 - fig.cx * 0.5);
        double sweep = end - start;
        if (sweep < 0) sweep += 2 * pi;
        if (sweep > pi) {
            const double t = start;
            start = end;
            end = t;
        }
        o.entity("ARC", "CIRCLE", "AcDbCircle");
        o.real(10, fig.cx);
        o.real(20, fig.cy);
        o.real(30, 0);
        o.real(40, fig.r);
        o.pair(100, "AcDbArc");
        o.real(50, start * degrees_per_radian);
        o.real(51, end * degrees_per_radian);
        line(o, "CONSTRUCTION", fig.x[plan.a], fig.y[plan.a], fig.x[plan.b], fig.y[plan.b]);
        // The sagitta: from the chord's middle to the arc's.
        double top_x = 0, top_y = 0;
        arc_point(plan, 0.0, top_x, top_y);
        const double mx = fig.x[plan.a] * 0.5 + fig.x[plan.b] * 0.5,
                     my = fig.y[plan.a] * 0.5 + fig.y[plan.b] * 0.5;
        line(o, "CONSTRUCTION", mx, my, plan.ox + top_x * span, plan.oy + top_y * span);
        text(o, mx + plan.nx * size * 2, my + plan.ny * size * 2, size, labels.chord);
        text(o, mx - plan.nx * size * 3, my - plan.ny * size * 3, size, labels.sagitta);
        text(o, mx + plan.nx * size * 4, my + plan.ny * size * 4, size, labels.to_centre);
    }
    if (fig.triangle && plan.count == 3) {
        for (const auto& e : side_ends)
            line(o, "TRIANGLE", fig.x[e[0]], fig.y[e[0]], fig.x[e[1]], fig.y[e[1]]);
        for (int s = 0; s < 3; ++s) {
            const double mx = fig.x[side_ends[s][0]] * 0.5 + fig.x[side_ends[s][1]] * 0.5;
            const double my = fig.y[side_ends[s][0]] * 0.5 + fig.y[side_ends[s][1]] * 0.5;
            text(o, mx, my - size * 1.2, size, fig.sides[s]);
        }
    }
    double y = top + size * 2 * 4;
    text(o, left, y, size, fig.title);
    for (const char* r : fig.results) {
        if (r == nullptr) continue;
        y -= size * 2;
        text(o, left, y, size, r);
    }
    for (int i = 0; i < 3; ++i) {
        if (plan.shown[i]) continue;
        y -= size * 2;
        text(o, left, y, size, labels.unshown[i]);
    }
    o.pair(0, "ENDSEC");
    objects(o);
    o.pair(0, "EOF");
}

}  // namespace drawing
