#include "records.hpp"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "fixed.hpp"

namespace frontend {

namespace {

// Room for any double written here: 309 digits, a sign, a point and 17
// decimals, or the shortest form.
constexpr std::size_t number_room = fixed_room > 40 ? fixed_room : 40;

void make_room(Output& out, std::size_t n) {
    if (out.room - out.used < n) flush(out);
}

void put(Output& out, const char* text, std::size_t n) {
    while (n > 0) {
        make_room(out, 1);
        const std::size_t k = n < out.room - out.used ? n : out.room - out.used;
        std::memcpy(out.data + out.used, text, k);
        out.used += k;
        text += k;
        n -= k;
    }
}

void put(Output& out, const char* text) { put(out, text, std::strlen(text)); }

// Field i of record as it is.
void put_field_text(Output& out, const Record& record, int i) {
    const std::size_t n = record.lengths[i];
    if (!record.padded || n > field_padding) {
        put(out, record.fields[i], n);
        return;
    }
    make_room(out, field_padding);
    std::memcpy(out.data + out.used, record.fields[i], field_padding);
    out.used += n;
}

void put(Output& out, char c) {
    make_room(out, 1);
    out.data[out.used++] = c;
}

// A double as the style says: the dialogue's fixed decimals, or the
// shortest text that reads back. Both are exact: write_fixed rounds the
// double's own value correctly (ties to even, as printf does), and
// write_shortest's text reads back as the double.
void put_number(Output& out, const Style& style, double v) {
    make_room(out, number_room);
    char* first = out.data + out.used;
    char* end = style.exact ? write_shortest(v, first) : write_fixed(v, style.digits, first);
    out.used = static_cast<std::size_t>(end - out.data);
}

void put_line_number(Output& out, long line) {
    make_room(out, 24);
    const std::to_chars_result r = std::to_chars(out.data + out.used, out.data + out.room, line);
    out.used = static_cast<std::size_t>(r.ptr - out.data);
}

// Whether text[0, n) holds a byte that csv or tsv must not write as it is:
// a control character (a tab, a carriage return, a NUL byte), and for csv a
// comma or a quote.
bool needs_care(const char* text, std::size_t n, bool csv) {
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || (csv && (c == ',' || c == '"'))) return true;
    }
    return false;
}

// A text as a csv field: in quotes, with its quotes doubled, when it holds
// a comma or a quote. Control characters, which a reader may take for a
// line end or an end of the text, become '?', as in tsv, which has no
// quoting.
void put_csv_or_tsv(Output& out, const char* text, std::size_t n, bool csv) {
    if (!needs_care(text, n, csv)) {
        put(out, text, n);
        return;
    }
    bool quote = false;
    for (std::size_t i = 0; i < n && csv && !quote; ++i) quote = text[i] == ',' || text[i] == '"';
    if (quote) put(out, '"');
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' && quote) put(out, '"');
        put(out, c < 0x20 ? '?' : text[i]);
    }
    if (quote) put(out, '"');
}

// The length of the UTF-8 character at text[0, n), or 0 when the bytes are
// not one (a stray continuation byte, a cut or overlong sequence, a
// surrogate, beyond U+10FFFF).
std::size_t utf8_length(const unsigned char* text, std::size_t n) {
    const unsigned char c = text[0];
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned int low = 0x80, high = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (n < length || text[1] < low || text[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (text[i] < 0x80 || text[i] > 0xBF) return 0;
    }
    return length;
}

// A text as a JSON string, always valid JSON: quotes, backslashes and
// control characters escaped, and bytes that are not UTF-8 as U+FFFD.
void put_json(Output& out, const char* text, std::size_t n) {
    put(out, '"');
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c == '"' || c == '\\') {
            put(out, '\\');
            put(out, static_cast<char>(c));
            ++i;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            put(out, escape);
            ++i;
        } else {
            const std::size_t k = utf8_length(p + i, n - i);
            if (k == 0) {
                put(out, "\\ufffd");
                ++i;
            } else {
                put(out, text + i, k);
                i += k;
            }
        }
    }
    put(out, '"');
}

void put_string(Output& out, Records records, const char* text, std::size_t n) {
    switch (records) {
        case Records::csv: put_csv_or_tsv(out, text, n, true); break;
        case Records::tsv: put_csv_or_tsv(out, text, n, false); break;
        case Records::json: put_json(out, text, n); break;
        case Records::text: put(out, text, n); break;
    }
}

void put_string(Output& out, Records records, const char* text) {
    put_string(out, records, text, std::strlen(text));
}

// What stands between two fields of a row, and before a field's value in
// json.
void put_field(Output& out, Records records, const char* name, bool first) {
    if (records == Records::json) {
        put(out, first ? "{\"" : ",\"");
        put(out, name);
        put(out, "\":");
    } else if (!first) {
        put(out, records == Records::csv ? ',' : '\t');
    }
}

void put_null(Output& out, Records records) {
    if (records == Records::json) put(out, "null");
}

void write_text(Output& out, const Family& family, const Style& style, const Record& record) {
    if (record.answer == nullptr) {
        char shown[1024];
        put(out, shown_field(record.file, std::strlen(record.file), shown, sizeof shown));
        put(out, ':');
        put_line_number(out, record.line);
        put(out, ": ");
        put(out, record.problem);
        put(out, '\n');
        return;
    }
    const Answer& answer = *record.answer;
    if (!answer.found) {
        put(out, answer.message);
        put(out, '\n');
        return;
    }
    for (const TextPiece* piece = family.text;; ++piece) {
        put(out, piece->text);
        if (piece->result < 0) break;
        put_number(out, style, answer.results[piece->result]);
    }
}

}  // namespace

void flush(Output& out) {
    if (out.used > 0) std::fwrite(out.data, 1, out.used, stdout);
    out.used = 0;
    std::fflush(stdout);
}

void write_header(Output& out, const Family& family, const Style& style) {
    if (style.records != Records::csv && style.records != Records::tsv) return;
    const char separator = style.records == Records::csv ? ',' : '\t';
    put(out, "file");
    put(out, separator);
    put(out, "line");
    for (int i = 0; i < family.value_count; ++i) {
        put(out, separator);
        put(out, family.value_names[i]);
    }
    put(out, separator);
    put(out, "status");
    for (int i = 0; i < family.result_count; ++i) {
        put(out, separator);
        put(out, family.result_names[i]);
    }
    put(out, separator);
    put(out, "message\n");
}

void write_record(Output& out, const Family& family, const Style& style, const Record& record, bool first) {
    const Records records = style.records;
    if (records == Records::text) {
        if (!first) put(out, '\n');
        write_text(out, family, style, record);
    } else {
        put_field(out, records, "file", true);
        if (record.file != nullptr) {
            put_string(out, records, record.file);
        } else {
            put_null(out, records);
        }
        put_field(out, records, "line", false);
        if (record.file != nullptr) {
            put_line_number(out, record.line);
        } else {
            put_null(out, records);
        }
        for (int i = 0; i < family.value_count; ++i) {
            put_field(out, records, family.value_names[i], false);
            if (i < record.field_count && record.numbers && records != Records::json) {
                put_field_text(out, record, i);
            } else if (i < record.field_count) {
                put_string(out, records, record.fields[i], record.lengths[i]);
            } else {
                put_null(out, records);
            }
        }
        const Answer* answer = record.answer;
        put_field(out, records, "status", false);
        put_string(out, records, answer != nullptr ? answer->status : "malformed");
        for (int i = 0; i < family.result_count; ++i) {
            put_field(out, records, family.result_names[i], false);
            if (answer != nullptr && answer->found && answer->shown[i]) {
                put_number(out, style, answer->results[i]);
            } else {
                put_null(out, records);
            }
        }
        put_field(out, records, "message", false);
        const char* message = answer != nullptr ? answer->message : record.problem;
        if (message[0] != '\0') {
            put_string(out, records, message);
        } else {
            put_null(out, records);
        }
        put(out, records == Records::json ? "}\n" : "\n");
    }
    if (out.per_record) flush(out);
}

const char* shown_field(const char* text, std::size_t length, char* shown, std::size_t room) {
    std::size_t used = 0;
    std::size_t i = 0;
    for (; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool control = c < 0x20 || c == 0x7f;
        if (used + (control ? 4 : 1) > room - 4) break;  // room for "..." and the zero byte
        if (control) {
            std::snprintf(shown + used, 5, "\\x%02x", c);
            used += 4;
        } else {
            shown[used++] = text[i];
        }
    }
    if (i < length) {
        // Cut before a character that did not fit whole.
        std::size_t lead = used;
        while (lead > 0 && (static_cast<unsigned char>(shown[lead - 1]) & 0xC0) == 0x80) --lead;
        if (lead > 0 && static_cast<unsigned char>(shown[lead - 1]) >= 0xC0) {
            const unsigned char c = static_cast<unsigned char>(shown[lead - 1]);
            const std::size_t whole = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (used - (lead - 1) < whole) used = lead - 1;
        }
        std::memcpy(shown + used, "...", 3);
        used += 3;
    }
    shown[used] = '\0';
    return shown;
}

}  // namespace frontend
