/*
 * Lays a figure out once as a scene, hands it to the SVG or DXF writer, and offers a sink that
 * fills a caller's buffer.
 */
#include <cstring>

#include "drawing/drawing.hpp"
#include "dxf.hpp"
#include "scene.hpp"
#include "svg.hpp"

namespace drawing {

namespace {

// Keeps the longest prefix that fits: with room 10 and size 8, a piece of 5 bytes stores 2 and
// counts 3 as lost. The subtraction relies on size never exceeding room.
void put_in_buffer(void* context, const char* text, std::size_t size) {
    Buffer& b = *static_cast<Buffer*>(context);
    const std::size_t free = b.room - b.size;
    const std::size_t n = size < free ? size : free;
    if (n > 0) std::memcpy(b.text + b.size, text, n);
    b.size += n;
    b.lost += size - n;
}

}  // namespace

Sink buffer_sink(Buffer& buffer) { return Sink{put_in_buffer, &buffer}; }

double millimetres(Unit unit) {
    switch (unit) {
        case Unit::cm: return 10;
        case Unit::m: return 1000;
        case Unit::in: return 25.4;
        case Unit::ft: return 304.8;
        default: return 1;
    }
}

void write(const Figure& figure, const Options& options, const Sink& sink, Report& report) {
    report = Report{};
    Scene scene;
    lay_out(figure, options.unit, scene);
    std::memcpy(report.scale, scene.scale, sizeof report.scale);
    Out out(sink);
    if (options.format == Format::svg) {
        write_svg(out, scene);
    } else {
        write_dxf(out, scene);
    }
}

}  // namespace drawing
