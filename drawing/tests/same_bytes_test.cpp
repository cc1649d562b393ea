// The same drawing, byte for byte, on every machine and C library: a table
// of drawings of every kind (both formats, with and without a unit), each
// folded into a digest (FNV-1a, 64 bits) of its bytes. The digests were
// recorded on x86-64 Linux; the aarch64 (qemu) and Windows (wine) builds,
// and the web page's module, run this same test against them. A change of
// the drawing's layout changes them all: record them again then, from the
// message of the failing test, after looking at the drawings.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "drawing/drawing.hpp"

namespace {

struct Digest {
    std::uint64_t hash = 0xcbf29ce484222325u;
    std::size_t size = 0;
};

void fold(void* context, const char* text, std::size_t size) {
    Digest& d = *static_cast<Digest*>(context);
    for (std::size_t i = 0; i < size; ++i) {
        d.hash ^= static_cast<unsigned char>(text[i]);
        d.hash *= 0x100000001b3u;
    }
    d.size += size;
}

struct Case {
    const char* name;
    drawing::Figure figure;
    drawing::Unit unit;
    std::uint64_t svg, dxf;  // the digests recorded
};

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr const char* sides[3] = {"1-2 = 3", "1-3 = 4", "2-3 = 5"};
constexpr const char* results[2] = {"radius of circle = 5.0000",
                                    "circle center coordinates (x,y) = (0.0000, 0.0000)"};

// Figures as the programs make them, with values whose circles are exact or
// stored as the geometry stores them, so that the table depends on the
// drawing alone.
const Case cases[] = {
    {"circle",
     {.title = "CIRCLE",
      .x = {4, -5, 0},
      .y = {-3, 0, 5},
      .circle = true,
      .r = 5,
      .results = {results[0], results[1]}},
     drawing::Unit::none,
     0x7f815ae3e81d739au,
     0xffdab21bc543959du},
    {"one millimetre",
     {.title = "CIRCLE", .x = {1, 0, -1}, .y = {0, 1, 0}, .circle = true, .r = 1},
     drawing::Unit::mm,
     0x8216dde88f350983u,
     0xdf7302c4841515dbu},
    {"ten metres",
     {.title = "CIRCLE", .x = {10, 0, -10}, .y = {0, 10, 0}, .circle = true, .r = 10},
     drawing::Unit::m,
     0xf65e7b31cd5b7e43u,
     0xe51d12191290ca38u},
    {"flat arc",
     {.title = "CIRCLE",
      .x = {-100, 0, 100},
      .y = {0, 3, 0},
      .circle = true,
      .cx = 0,
      .cy = -1665.1666666666667,
      .r = 1668.1666666666667},
     drawing::Unit::mm,
     0x92707609e406872fu,
     0x8a0acdb9b5a8bf51u},
    {"flattest arc",
     {.title = "CIRCLE", .x = {-1, 0, 1}, .y = {0, 1e-300, 0}, .circle = true, .cy = -5e299, .r = 5e299},
     drawing::Unit::none,
     0x2453c4f2df1310a9u,
     0x1ef4351f089eed28u},
    {"triangle",
     {.title = "CIRCLE",
      .x = {0, 3, 0},
      .y = {0, 0, 4},
      .circle = true,
      .cx = 1.5,
      .cy = 2,
      .r = 2.5,
      .triangle = true,
      .sides = {sides[0], sides[1], sides[2]},
      .decimals = 6},
     drawing::Unit::in,
     0x73dabf7360e255e5u,
     0x6c13607992f2d787u},
    {"no circle",
     {.title = "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE", .x = {inf, 1, 2}, .y = {0, 1, 0}},
     drawing::Unit::none,
     0x36247f3877acf929u,
     0x99c3dc11a31880d6u},
    {"tiny",
     {.title = "CIRCLE", .x = {1e-300, 0, -1e-300}, .y = {0, 1e-300, 0}, .circle = true, .r = 1e-300},
     drawing::Unit::none,
     0x903c11ef26b78811u,
     0xfe42797e36f5dbd7u},
    {"huge",
     {.title = "CIRCLE", .x = {1e300, 0, -1e300}, .y = {0, 1e300, 0}, .circle = true, .r = 1e300},
     drawing::Unit::ft,
     0x6f5006f80ba211ddu,
     0xe73336182a82f2b4u},
};

TEST(SameBytes, DrawingsEverywhere) {
    for (const Case& c : cases) {
        for (const drawing::Format format : {drawing::Format::svg, drawing::Format::dxf}) {
            Digest digest;
            drawing::Report report;
            drawing::write(c.figure, {.format = format, .unit = c.unit}, drawing::Sink{fold, &digest},
                           report);
            const std::uint64_t want = format == drawing::Format::svg ? c.svg : c.dxf;
            EXPECT_EQ(digest.hash, want)
                << c.name << (format == drawing::Format::svg ? " svg" : " dxf") << ": 0x" << std::hex
                << digest.hash << ", " << std::dec << digest.size << " bytes";
        }
    }
}

}  // namespace
