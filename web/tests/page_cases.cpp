// Prints the page's answers for a fixed, generated table of inputs, with
// every value in hexadecimal: the same program built natively and for the
// page (run under node) must print the same bytes. The inputs are the
// hard ones for the reading and the geometry: nearly collinear points a few
// units in the last place off their line, coincident ones, needles,
// magnitudes from 2^-1000 to 2^1000, and texts that the console reads in its
// own way ("12mm", "1,234", "0x10", "abc", "1e400").
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "page.hpp"

namespace {

std::uint64_t state = 0x9e3779b97f4a7c15u;

std::uint64_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }  // [0, 1)

// A double of random sign with a random exponent of two in [-e, e]. Only
// exact operations make the inputs (no pow, whose last bits differ between
// C libraries), so both builds compute on the same ones.
double scaled(int e) {
    const int k = static_cast<int>(next() % static_cast<std::uint64_t>(2 * e + 1)) - e;
    return std::ldexp((next() & 1 ? -1.0 : 1.0) * (1.0 + uniform()), k);
}

double ulps(double v, int n) {
    for (int i = 0; i < n; ++i) v = std::nextafter(v, n > 0 ? INFINITY : -INFINITY);
    return v;
}

// A value written as a user might type it; exactly, when the case hangs on
// its last bits.
void text_of(double v, bool exact, char* text, std::size_t room) {
    switch (exact ? next() % 2 : next() % 4) {
        case 0: std::snprintf(text, room, "%.17g", v); break;
        case 1: std::snprintf(text, room, "%a", v); break;
        case 2: std::snprintf(text, room, "%.6f", v); break;
        default: std::snprintf(text, room, " %.9gmm", v); break;
    }
}

const char* const odd_texts[] = {"",    "abc",  "12mm", "1,234", "0x10",      " 7",     "\t-2.5e1x",
                                 "inf", "-inf", "nan",  "1e400", "-1e400",    "1e-400", "-0",
                                 ".5",  "5.",   "+3",   "--3",   "0x1p-1074", "1e308"};

// A double's bits, the same text in every C library (printf's %a writes
// subnormals in two ways).
struct Bits {
    char text[20];
};

Bits bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    Bits out;
    std::snprintf(out.text, sizeof out.text, "%016llx", static_cast<unsigned long long>(b));
    return out;
}

void print(const page::Answer& a, const char* const* text) {
    for (int i = 0; i < a.fields; ++i) {
        std::printf("'%s' %c %s %s\n", text[i], a.reading[i].typed ? 't' : 'd', bits(a.reading[i].value).text,
                    a.reading[i].shown);
    }
    for (int i = 0; i < a.lines; ++i) std::printf("%s\n", a.line[i]);
    for (int i = 0; i < a.exacts; ++i) std::printf("%s\n", bits(a.exact[i]).text);
    if (a.drawn) {
        // The drawings' bytes, by a hash of each (FNV-1a): SVG and DXF, in a
        // unit and without.
        static char picture[256 * 1024];
        for (const drawing::Format format : {drawing::Format::svg, drawing::Format::dxf}) {
            for (const drawing::Unit unit : {drawing::Unit::none, drawing::Unit::mm}) {
                drawing::Buffer buffer{picture, sizeof picture, 0, 0};
                drawing::Report report;
                drawing::write(a.figure, {format, unit}, drawing::buffer_sink(buffer), report);
                std::uint64_t hash = 0xcbf29ce484222325u;
                for (std::size_t i = 0; i < buffer.size; ++i) {
                    hash = (hash ^ static_cast<unsigned char>(picture[i])) * 0x100000001b3u;
                }
                std::printf("drawing %zu bytes, %zu lost, hash %016llx\n", buffer.size, buffer.lost,
                            static_cast<unsigned long long>(hash));
            }
        }
    }
}

// With --files FOLDER, each case is also written there for the programs'
// test (programs_test.sh): N.program, N.input (the texts, a line each),
// N.result (the result lines), N.unit, and the drawings N.svg and N.dxf in
// that unit.
const char* folder = nullptr;
int case_number = 0;

bool write_file(const char* name, const char* text, std::size_t size) {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/%d.%s", folder, case_number, name);
    std::FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(text, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

bool write_case(page::Calculator which, const page::Answer& a, const char* const* text) {
    constexpr const char* units[] = {"none", "mm", "in"};
    constexpr drawing::Unit unit_values[] = {drawing::Unit::none, drawing::Unit::mm, drawing::Unit::in};
    const int unit = case_number % 3;
    std::string input, result;
    for (int i = 0; i < a.fields; ++i) input += std::string(text[i]) + "\n";
    for (int i = 0; i < a.lines; ++i) result += std::string(a.line[i]) + "\n";
    const char* program = which == page::Calculator::circxy ? "circxy" : "circlen";
    bool ok = write_file("program", program, std::strlen(program)) &&
              write_file("input", input.data(), input.size()) &&
              write_file("result", result.data(), result.size()) &&
              write_file("unit", units[unit], std::strlen(units[unit]));
    if (!a.drawn) return ok;
    static char picture[256 * 1024];
    for (const drawing::Format format : {drawing::Format::svg, drawing::Format::dxf}) {
        drawing::Buffer buffer{picture, sizeof picture, 0, 0};
        drawing::Report report;
        drawing::write(a.figure, {format, unit_values[unit]}, drawing::buffer_sink(buffer), report);
        ok = ok && write_file(format == drawing::Format::svg ? "svg" : "dxf", picture, buffer.size);
    }
    return ok;
}

void run(page::Calculator which, const double* v, bool odd, bool exact) {
    char texts[page::most_fields][64];
    const char* text[page::most_fields];
    const int n = page::fields(which);
    for (int i = 0; i < n; ++i) {
        if (odd && next() % 3 == 0) {
            std::snprintf(texts[i], sizeof texts[i], "%s", odd_texts[next() % std::size(odd_texts)]);
        } else {
            text_of(v[i], exact, texts[i], sizeof texts[i]);
        }
        text[i] = texts[i];
    }
    static page::Answer a;
    page::answer(which, text, a);
    print(a, text);
    if (folder != nullptr && !write_case(which, a, text)) {
        std::fprintf(stderr, "page_cases: cannot write case %d in %s\n", case_number, folder);
        std::exit(1);
    }
    ++case_number;
}

void points(int count) {
    for (int c = 0; c < count; ++c) {
        double v[6];
        const int kind = c % 6;
        const int e = kind == 3 ? 1000 : 10;
        for (double& x : v) x = scaled(e);
        if (kind == 1) {  // the third point a few units in the last place off the line of the others
            const double t = uniform() * 3.0 - 1.0;
            v[4] = ulps(v[0] + t * (v[2] - v[0]), static_cast<int>(next() % 7) - 3);
            v[5] = ulps(v[1] + t * (v[3] - v[1]), static_cast<int>(next() % 7) - 3);
        } else if (kind == 2) {  // two points equal
            v[2] = v[0], v[3] = v[1];
        } else if (kind == 4) {  // small integers: exact centres, zeros
            for (double& x : v) x = static_cast<double>(static_cast<int>(next() % 11) - 5);
        }
        run(page::Calculator::circxy, v, kind == 5, kind == 1 || kind == 2);
    }
}

void lengths(int count) {
    for (int c = 0; c < count; ++c) {
        double v[3];
        const int kind = c % 5;
        for (double& x : v) x = std::fabs(scaled(kind == 3 ? 500 : 10));
        if (kind == 0 ||
            kind == 3) {  // most of them triangles: the third side between the others' difference and sum
            v[2] = std::fabs(v[0] - v[1]) + uniform() * (v[0] + v[1] - std::fabs(v[0] - v[1]));
        } else if (kind == 1) {  // flat: one side a few units off the sum of the others
            v[2] = ulps(v[0] + v[1], static_cast<int>(next() % 9) - 4);
        } else if (kind == 2) {  // a needle: one side far below the others
            v[1] = ulps(v[0], static_cast<int>(next() % 5) - 2);
            v[2] = std::ldexp(v[0], -static_cast<int>(next() % 53));
        }
        run(page::Calculator::circlen, v, kind == 4, kind == 1 || kind == 2);
    }
}

}  // namespace

//   page_cases [COUNT [--files FOLDER]]
int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 4000;
    if (argc > 3 && std::strcmp(argv[2], "--files") == 0) folder = argv[3];
    points(count);
    lengths(count);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
