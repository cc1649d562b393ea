// The geometry gives the same bits on every machine that the programs are
// built for. Each family of inputs below is made the same way everywhere
// (integer arithmetic, exact scaling and steps of one unit in the last
// place, no library function that may round differently), and the results of
// a routine over a family, every bit of every output and the status, are
// folded into a digest. The digests were recorded on x86-64 Linux; a build
// for another processor or system passes only with the same results to the
// bit. A multiply-add fused by the compiler (-ffp-contract=fast, GCC's
// default, which fuses on 64-bit ARM) changes results of isect, apex and
// bisect in every family; circ3 and circr decide each rounding exactly and
// give the same bits either way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "geometry/geometry.hpp"
#include "quick_cases.hpp"

namespace {

using geometry::testing::Stream;  // splitmix64: a fixed sequence of words from a seed

// x moved by k units in its last place.
using geometry::testing::step;

// x's IEEE 754 binary64 encoding, computed from its value (sign, biased
// exponent and fraction, from frexp) rather than read from its bytes.
std::uint64_t encoding(double x) {
    const std::uint64_t sign = std::signbit(x) ? std::uint64_t{1} << 63 : 0;
    const double a = std::fabs(x);
    if (std::isinf(a)) return sign | 0x7ff0000000000000u;
    if (a == 0.0) return sign;
    int e = 0;
    const double f = std::frexp(a, &e);  // a = 2f·2^(e-1), 2f in [1, 2)
    if (e - 1 >= -1022) {
        const auto fraction = static_cast<std::uint64_t>(std::ldexp(f, 53)) - (std::uint64_t{1} << 52);
        return sign | static_cast<std::uint64_t>(e - 1 + 1023) << 52 | fraction;
    }
    return sign |
           static_cast<std::uint64_t>(std::ldexp(a, 1074));  // a subnormal: a whole multiple of 2^-1074
}

// FNV-1a over the bits of the results.
class Digest {
public:
    void add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xffu;
            hash_ *= 0x100000001b3u;
        }
    }
    // Every NaN counts as one: IEEE 754 leaves the sign and the payload of a
    // NaN that an invalid operation makes to the processor (x86-64 makes
    // -NaN, 64-bit ARM +NaN).
    void add(double x) { add(std::isnan(x) ? std::uint64_t{0x7ff8000000000000u} : encoding(x)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

constexpr int per_family = 4096;

struct Point {
    double x, y;
};

Point point(Stream& w, int scale) { return {w.real(scale), w.real(scale)}; }

// A point between two others, by a fraction t of the way, moved by up to a
// few units in the last place: nearly on their line.
Point nearly_between(const Point& a, const Point& b, double t, Stream& w) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double x = a.x + t * dx;
    const double y = a.y + t * dy;
    return {step(x, w.whole(-4, 4)), step(y, w.whole(-4, 4))};
}

std::uint64_t circ3_digest(int family) {
    Stream w(1000 + static_cast<std::uint64_t>(family));
    Digest digest;
    for (int i = 0; i < per_family; ++i) {
        Point p[3];
        switch (family) {
            case 0:  // ordinary points, from a millimetre to a kilometre
                for (Point& q : p) q = point(w, w.whole(-10, 20));
                break;
            case 1:  // nearly on one line
                p[0] = point(w, 10);
                p[1] = point(w, 10);
                p[2] = nearly_between(p[0], p[1], w.real(1), w);
                break;
            case 2:  // two points a few units in the last place apart
                p[0] = point(w, w.whole(-20, 40));
                p[1] = {step(p[0].x, w.whole(-3, 3)), step(p[0].y, w.whole(-3, 3))};
                p[2] = point(w, w.whole(-20, 40));
                break;
            default:  // from tiny to huge
                for (Point& q : p) q = point(w, w.whole(-960, 1000));
                break;
        }
        double cx = 0, cy = 0, r = 0;
        const auto status = geometry::circ3(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, cx, cy, r);
        digest.add(static_cast<std::uint64_t>(static_cast<std::int16_t>(status)));
        digest.add(cx);
        digest.add(cy);
        digest.add(r);
    }
    return digest.value();
}

std::uint64_t circr_digest(int family) {
    Stream w(2000 + static_cast<std::uint64_t>(family));
    Digest digest;
    for (int i = 0; i < per_family; ++i) {
        double a = std::fabs(w.real(w.whole(-10, 20)));
        double b = std::fabs(w.real(w.whole(-10, 20)));
        double c = 0;
        switch (family) {
            case 0: {  // sides of one size, that may or may not form a triangle
                const int scale = w.whole(-10, 20);
                a = std::fabs(w.real(scale));
                b = std::fabs(w.real(scale));
                c = std::fabs(w.real(scale + 1));
                break;
            }
            case 1:  // flat: the sum of the other two, a few units below or above
                c = step(a + b, w.whole(-6, 2));
                break;
            case 2: {  // needles: two nearly equal long sides and a short one
                b = step(a, w.whole(-8, 8));
                // One word after the other: the order in which a call's
                // arguments are evaluated differs between compilers.
                const int shorter = w.whole(1, 60);
                c = std::ldexp(std::fabs(w.real(0)), std::ilogb(a) - shorter);
                break;
            }
            default:  // from tiny to huge
                a = std::fabs(w.real(w.whole(-960, 1000)));
                b = std::ldexp(a, w.whole(-2, 2));
                c = std::ldexp(std::fabs(w.real(0)) + 0.5, std::ilogb(a) + 1);
                break;
        }
        double r = 0;
        digest.add(static_cast<std::uint64_t>(geometry::circr(a, b, c, r)));
        digest.add(r);
    }
    return digest.value();
}

std::uint64_t isect_digest(int family) {
    Stream w(3000 + static_cast<std::uint64_t>(family));
    Digest digest;
    for (int i = 0; i < per_family; ++i) {
        Point p[4];
        for (Point& q : p) q = point(w, 10);
        if (family == 1) {  // nearly parallel
            const Point shift = point(w, 10);
            p[2] = {p[0].x + shift.x, p[0].y + shift.y};
            p[3] = nearly_between(p[2], {p[1].x + shift.x, p[1].y + shift.y}, 1.0, w);
        }
        double x = 0, y = 0;
        digest.add(static_cast<std::uint64_t>(
            geometry::isect(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, x, y)));
        digest.add(x);
        digest.add(y);
    }
    return digest.value();
}

// apex's two solutions over triangles of every shape, and bisect's.
std::uint64_t apex_digest(int family) {
    Stream w(4000 + static_cast<std::uint64_t>(family));
    Digest digest;
    for (int i = 0; i < per_family; ++i) {
        const Point p1 = point(w, 10);
        const Point p2 = point(w, 10);
        double xa = 0, ya = 0, xb = 0, yb = 0;
        if (family == 0) {
            const double d1 = std::fabs(w.real(11));
            const double d2 = std::fabs(w.real(11));
            geometry::apex(p1.x, p1.y, d1, p2.x, p2.y, d2, xa, ya, xb, yb);
        } else {
            geometry::bisect(p1.x, p1.y, p2.x, p2.y, xa, ya, xb, yb);
        }
        for (double v : {xa, ya, xb, yb}) digest.add(v);
    }
    return digest.value();
}

struct Recorded {
    const char* name;
    std::uint64_t (*digest)(int family);
    int family;
    std::uint64_t recorded;  // on x86-64 Linux
};

std::string hex(std::uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
    return text;
}

// circ3, circr and isect use the arithmetic of IEEE 754 alone (+ - × ÷, the
// square root, fma): their bits are the same on every machine.
TEST(SameBits, ArithmeticRoutines) {
    // clang-format off
    const Recorded rows[] = {
        {"circ3, ordinary points", circ3_digest, 0, 0x5a0ba0fca46b4479u},
        {"circ3, nearly on one line", circ3_digest, 1, 0x96bca0f9a904412fu},
        {"circ3, two points units apart", circ3_digest, 2, 0x0c8c0d09e5478d36u},
        {"circ3, tiny to huge", circ3_digest, 3, 0x714af45408f10b57u},
        {"circr, any three sides", circr_digest, 0, 0x7b16ddd9dce1346cu},
        {"circr, flat", circr_digest, 1, 0xaddce79b6366a8deu},
        {"circr, needles", circr_digest, 2, 0xcf1bf3b54f94b649u},
        {"circr, tiny to huge", circr_digest, 3, 0x41594b33e6a5a965u},
        {"isect, any lines", isect_digest, 0, 0xf3c675c74cba9b7au},
        {"isect, nearly parallel", isect_digest, 1, 0x9c76256cff39a1beu},
    };
    // clang-format on
    for (const Recorded& row : rows) EXPECT_EQ(hex(row.digest(row.family)), hex(row.recorded)) << row.name;
}

// apex and bisect take their angles from the C library's atan2, cos and
// sin, which C libraries round differently: their bits are the same
// wherever the C library is glibc (on x86-64, 64-bit ARM and s390x alike),
// not with Windows's, nor with glibc on 32-bit ARM, whose floating point
// has no fused multiply-add for those functions to use.
TEST(SameBits, ApexThroughTheCLibrary) {
#if !defined(__GLIBC__) || (defined(__arm__) && !defined(__ARM_FEATURE_FMA))
    GTEST_SKIP() << "apex's bits follow the C library's atan2, cos and sin, recorded with glibc's "
                    "where it has a fused multiply-add";
#endif
    // clang-format off
    const Recorded rows[] = {
        {"apex", apex_digest, 0, 0x9182c7c2100202a0u},
        {"bisect", apex_digest, 1, 0x497d767c3e674ec5u},
    };
    // clang-format on
    for (const Recorded& row : rows) EXPECT_EQ(hex(row.digest(row.family)), hex(row.recorded)) << row.name;
}

}  // namespace
