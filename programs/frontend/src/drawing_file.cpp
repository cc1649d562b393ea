// The drawing's file: tried beside its place before the dialogue (created
// and removed again, so that a run ended by a signal leaves nothing behind),
// created there again and drawn after the result, then put in its place
// whole.
#include <cstdio>
#include <cstring>

#include "drawing/drawing.hpp"
#include "frontend/drawing.hpp"
#include "platform/platform.hpp"

namespace frontend {

namespace {

void cannot_write(const char* program, const char* path, const char* reason) {
    if (reason == nullptr) reason = "the system gives no reason";
    std::fprintf(stderr, "%s: cannot write drawing '%s': %s\n", program, path, reason);
}

// Creates the file beside the drawing's place: the name with ".N.tmp" added,
// N the first of 0 to 99 that is free.
bool create(Drawing& drawing, const char*& reason) {
    for (int n = 0; n < 100; ++n) {
        std::snprintf(drawing.temporary, sizeof drawing.temporary, "%s.%d.tmp", drawing.path, n);
        bool exists = false;
        drawing.file = platform::create_new_file(drawing.temporary, exists, reason);
        if (drawing.file != nullptr) return true;
        if (!exists) break;
    }
    return false;
}

// The drawing's text into the file; a lost write shows when it is closed.
void put_in_file(void* context, const char* text, std::size_t size) {
    std::fwrite(text, 1, size, static_cast<std::FILE*>(context));
}

}  // namespace

bool start_drawing(const char* program, const Request& request, Drawing& drawing) {
    drawing = Drawing{};
    if (request.drawing == nullptr) return true;
    drawing.path = request.drawing;
    drawing.format = request.format;
    drawing.unit = request.unit;
    if (std::strlen(drawing.path) > drawing_name_room) {
        cannot_write(program, drawing.path, "the name is too long");
        return false;
    }
    // Whether the folder takes a new file, with the system's reason if not.
    const char* reason = nullptr;
    if (!create(drawing, reason)) {
        cannot_write(program, drawing.path, reason);
        drawing.path = nullptr;
        return false;
    }
    drop_drawing(drawing);
    return true;
}

bool end_drawing(const char* program, Drawing& drawing, const drawing::Figure& figure) {
    if (drawing.path == nullptr) return true;
    const char* reason = nullptr;
    if (!create(drawing, reason)) {
        cannot_write(program, drawing.path, reason);
        return false;
    }
    // A buffer of its own, so that the stream needs no other.
    static char buffer[8192];
    std::setvbuf(drawing.file, buffer, _IOFBF, sizeof buffer);
    drawing::Report report;
    drawing::write(figure, drawing::Options{.format = drawing.format, .unit = drawing.unit},
                   drawing::Sink{.put = put_in_file, .context = drawing.file}, report);
    const bool written = platform::close_durably(drawing.file, reason) &&
                         platform::replace_file(drawing.temporary, drawing.path, reason);
    drawing.file = nullptr;
    if (!written) {
        std::remove(drawing.temporary);
        cannot_write(program, drawing.path, reason);
        return false;
    }
    if (drawing.unit != Unit::none && report.scale[0] != '\0') {
        std::fprintf(stderr, "%s: drawing written to %s at %s\n", program, drawing.path, report.scale);
    } else {
        std::fprintf(stderr, "%s: drawing written to %s\n", program, drawing.path);
    }
    return true;
}

void drop_drawing(Drawing& drawing) {
    if (drawing.file == nullptr) return;
    std::fclose(drawing.file);
    drawing.file = nullptr;
    std::remove(drawing.temporary);
}

}  // namespace frontend
