#include "frontend/batch.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frontend/finish.hpp"
#include "platform/platform.hpp"
#include "records.hpp"
#include "sets.hpp"

namespace frontend {

namespace {

// What a run has met so far, for its exit status.
struct Tally {
    bool malformed = false;   // a line that is not a set
    bool no_result = false;   // a set without a result
    bool unreadable = false;  // a file that could not be read
    bool first = true;        // no record written yet
};

Style style_of(const Usage& usage, const Request& request) {
    Style style;
    style.records = request.records;
    style.digits = request.digits >= 0 ? request.digits : usage.family->digits;
    style.exact = request.exact;
    return style;
}

// The input buffer: the longest line and its line end fit in it many times,
// so that a line is always whole in it when it is not too long.
constexpr std::size_t input_room = 1 << 16;
static_assert(input_room > 4 * (line_room + 2));

// The buffers, of constant size whatever the input: one run at a time.
// What follows the input's room lets a field at its end be read past its
// end (Record::padded).
Output output;
char input[input_room + field_padding];

// A file's lines, read through the buffer.
struct Reader {
    const Usage& usage;
    const Style& style;
    Tally& tally;
    const char* name;  // as the command line names it
    long line = 0;     // the number of the line being read
    bool may_be_header = true;
    Line parsed;
};

void report(Reader& r, const char* problem) {
    char shown[1024];
    std::fprintf(stderr, "%s: %s:%ld: %s\n", r.usage.name,
                 shown_field(r.name, std::strlen(r.name), shown, sizeof shown), r.line, problem);
    r.tally.malformed = true;
}

// One line of the file, its line feed taken off; too_long: known to be
// longer than line_room, and text is only its start.
void take(Reader& r, const char* text, std::size_t length, bool too_long) {
    ++r.line;
    too_long = too_long || length - (length > 0 && text[length - 1] == '\r' ? 1 : 0) > line_room;
    const Family& family = *r.usage.family;
    Record record;
    record.file = r.name;
    record.line = r.line;
    Answer answer;
    if (too_long) {
        r.may_be_header = false;
        char problem[64];
        std::snprintf(problem, sizeof problem, "the line is longer than %zu bytes", line_room);
        record.problem = problem;
        report(r, problem);
        write_record(output, family, r.style, record, r.tally.first);
        r.tally.first = false;
        return;
    }
    Line& line = r.parsed;
    read_line(text, length, family.value_count, r.may_be_header, line);
    if (line.kind == LineKind::skipped) return;
    r.may_be_header = false;
    if (line.kind == LineKind::header) return;
    record.field_count = line.field_count < family.value_count ? line.field_count : family.value_count;
    for (int i = 0; i < record.field_count; ++i) {
        record.fields[i] = line.fields[i];
        record.lengths[i] = line.lengths[i];
    }
    if (line.kind == LineKind::problem) {
        record.problem = line.problem;
        report(r, line.problem);
    } else {
        family.solve(line.values, answer);
        record.numbers = true;
        record.padded = true;
        record.answer = &answer;
        if (!answer.found) r.tally.no_result = true;
    }
    write_record(output, family, r.style, record, r.tally.first);
    r.tally.first = false;
}

// Reads file to its end, line by line. Gives false with reason when a read
// failed.
bool read_all(Reader& r, std::FILE* file, const char*& reason) {
    std::size_t begin = 0, end = 0;
    bool skipping = false;  // in a line too long, reported already: up to its end
    bool at_start = true;   // where a byte order mark may stand
    for (;;) {
        // Every whole line in the buffer.
        for (;;) {
            const char* newline = static_cast<const char*>(std::memchr(input + begin, '\n', end - begin));
            if (newline == nullptr) break;
            const std::size_t stop = static_cast<std::size_t>(newline - input);
            if (skipping) {
                skipping = false;
            } else {
                take(r, input + begin, stop - begin, false);
            }
            begin = stop + 1;
        }
        if (!skipping && end - begin > line_room + 1) {
            take(r, input + begin, 0, true);
            skipping = true;
        }
        if (skipping) begin = end;
        // What is left of a line goes to the front, and the buffer is
        // filled behind it, after the results so far have gone out.
        std::memmove(input, input + begin, end - begin);
        end -= begin;
        begin = 0;
        flush(output);
        std::size_t got = 0;
        const platform::Piece piece = platform::read_piece(file, input + end, input_room - end, got, reason);
        if (piece == platform::Piece::failed) return false;
        if (piece == platform::Piece::end) {
            if (end > 0 && !skipping) take(r, input, end, false);
            return true;
        }
        end += got;
        if (at_start && end >= 3) {
            if (std::memcmp(input, "\xEF\xBB\xBF", 3) == 0) begin = 3;
            at_start = false;
        } else if (at_start && std::memcmp(input, "\xEF\xBB\xBF", end) != 0) {
            at_start = false;
        }
    }
}

void read_file(const Usage& usage, const Style& style, Tally& tally, const char* path) {
    const bool standard = std::strcmp(path, "-") == 0;
    std::FILE* file = standard ? stdin : std::fopen(path, "rb");
    const char* reason = nullptr;
    char shown[1024];
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", usage.name,
                     shown_field(path, std::strlen(path), shown, sizeof shown), std::strerror(errno));
        tally.unreadable = true;
        return;
    }
    Reader r{usage, style, tally, path, 0, true, {}};
    if (!read_all(r, file, reason)) {
        flush(output);
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", usage.name,
                     shown_field(path, std::strlen(path), shown, sizeof shown),
                     reason != nullptr ? reason : "read error");
        tally.unreadable = true;
    }
    if (!standard) std::fclose(file);
}

}  // namespace

int write_given(const Usage& usage, const Request& request, const Answer& answer) {
    const Style style = style_of(usage, request);
    const Family& family = *usage.family;
    if (style.records == Records::text && !answer.found) {
        std::fprintf(stderr, "%s\n", answer.message);
        return exit_failure;
    }
    Record record;
    record.field_count = family.value_count;
    for (int i = 0; i < family.value_count; ++i) {
        record.fields[i] = request.texts[i];
        record.lengths[i] = std::strlen(request.texts[i]);
    }
    record.numbers = true;
    record.answer = &answer;
    output.used = 0;
    write_header(output, family, style);
    write_record(output, family, style, record, true);
    flush(output);
    return answer.found ? exit_success : exit_failure;
}

int run_batch(const Usage& usage, const Request& request) {
    const Style style = style_of(usage, request);
    output.used = 0;
    output.per_record = platform::output_is_terminal();
    write_header(output, *usage.family, style);
    Tally tally;
    FileList list;
    bool any = false;
    while (const char* path = next_file(request, list)) {
        any = true;
        read_file(usage, style, tally, path);
    }
    if (!any) read_file(usage, style, tally, "-");
    flush(output);
    const int status = finish(usage.name, tally.no_result || tally.unreadable ? exit_failure : exit_success);
    return tally.malformed ? exit_malformed : status;
}

}  // namespace frontend
