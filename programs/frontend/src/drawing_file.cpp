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

// Creates the file beside the drawing's place, its name as long as the
// place's: the name's first four characters (or all, when it is shorter)
// replaced by ".~NN", NN the first of 00 to 99 that is free.
bool create(Drawing& drawing, const char*& reason) {
    // The folder: up to the last '/' or '\\' (Windows' separator; on POSIX
    // a character of the name, which then stays as it was).
    const char* slash = std::strrchr(drawing.place, '/');
    const char* back = std::strrchr(drawing.place, '\\');
    if (back != nullptr && (slash == nullptr || back > slash)) slash = back;
    const std::size_t folder = slash == nullptr ? 0 : static_cast<std::size_t>(slash - drawing.place) + 1;
    const std::size_t length = std::strlen(drawing.place);
    const std::size_t kept = length - folder > 4 ? length - folder - 4 : 0;
    for (int n = 0; n < 100; ++n) {
        std::memcpy(drawing.temporary, drawing.place, folder);
        std::snprintf(drawing.temporary + folder, sizeof drawing.temporary - folder, ".~%02d%s", n,
                      drawing.place + length - kept);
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
    drawing.path = nullptr;
    drawing.format = Format::svg;
    drawing.unit = Unit::none;
    drawing.place[0] = drawing.temporary[0] = '\0';
    drawing.file = nullptr;
    if (request.drawing == nullptr) return true;
    drawing.path = request.drawing;
    drawing.format = request.format;
    drawing.unit = request.unit;
    if (std::strlen(drawing.path) > drawing_name_room) {
        cannot_write(program, drawing.path, "the name is too long");
        return false;
    }
    // What is replaced, and whether the folder takes a new file, with the
    // system's reason if not.
    const char* reason = nullptr;
    if (!platform::file_place(drawing.path, drawing.place, sizeof drawing.place, reason) ||
        !create(drawing, reason)) {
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
    platform::keep_attributes(drawing.file, drawing.place);
    // A buffer of its own, so that the stream needs no other.
    static char buffer[8192];
    std::setvbuf(drawing.file, buffer, _IOFBF, sizeof buffer);
    drawing::Report report;
    drawing::write(figure, drawing::Options{.format = drawing.format, .unit = drawing.unit},
                   drawing::Sink{.put = put_in_file, .context = drawing.file}, report);
    const bool written = platform::close_durably(drawing.file, reason) &&
                         platform::replace_file(drawing.temporary, drawing.place, reason);
    drawing.file = nullptr;
    if (!written) platform::remove_new_file(drawing.temporary);
    if (!written) {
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
    platform::remove_new_file(drawing.temporary);
}

}  // namespace frontend
