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
     0x374fadbc7c3103bdu,
     0x3a4a6c4ebec71ab7u},
    {"one millimetre",
     {.title = "CIRCLE", .x = {1, 0, -1}, .y = {0, 1, 0}, .circle = true, .r = 1},
     drawing::Unit::mm,
     0x614dcdc24971bd7u,
     0x33e734500abba63au},
    {"ten metres",
     {.title = "CIRCLE", .x = {10, 0, -10}, .y = {0, 10, 0}, .circle = true, .r = 10},
     drawing::Unit::m,
     0x7e2945ef12ab0b71u,
     0x5bb002ae7fea5389u},
    {"flat arc",
     {.title = "CIRCLE",
      .x = {-100, 0, 100},
      .y = {0, 3, 0},
      .circle = true,
      .cx = 0,
      .cy = -1665.1666666666667,
      .r = 1668.1666666666667},
     drawing::Unit::mm,
     0xb1b1f89932bb84du,
     0xb4aecc01e27cc96au},
    {"flattest arc",
     {.title = "CIRCLE", .x = {-1, 0, 1}, .y = {0, 1e-300, 0}, .circle = true, .cy = -5e299, .r = 5e299},
     drawing::Unit::none,
     0x305f0796716de23bu,
     0x8146862eaf73dbdfu},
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
     0x9ba21c0983407560u,
     0x7ed5e2102ade8e03u},
    {"no circle",
     {.title = "NO CIRCLE THROUGH THOSE POINTS - COORDINATES OUT OF RANGE", .x = {inf, 1, 2}, .y = {0, 1, 0}},
     drawing::Unit::none,
     0xe4393c245d50c6c9u,
     0x6088c6ff11dd100cu},
    {"tiny",
     {.title = "CIRCLE", .x = {1e-300, 0, -1e-300}, .y = {0, 1e-300, 0}, .circle = true, .r = 1e-300},
     drawing::Unit::none,
     0x43264308eeff3033u,
     0x92cf310b3433f7au},
    {"huge",
     {.title = "CIRCLE", .x = {1e300, 0, -1e300}, .y = {0, 1e300, 0}, .circle = true, .r = 1e300},
     drawing::Unit::ft,
     0xbe29c9050c069faau,
     0x126bab4e30dc2ce4u},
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
