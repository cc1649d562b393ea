// Checks a double as printf's fixed-point conversion prints it against an
// exact value held in 113 bits: every printed digit must be the exact value's,
// rounded once.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace geometry::testing {

__extension__ typedef __float128 quad;
__extension__ typedef __int128 wide;

inline quad quad_abs(quad v) { return v < 0 ? -v : v; }

inline quad quad_sqrt(quad v) {
    if (v == 0) return 0;
    quad x = std::sqrt(static_cast<double>(v));
    for (int i = 0; i < 3; ++i) x = (x + v / x) / 2;
    return x;
}

// How the checks of a family went, for its report.
struct Tally {
    int digits = 0;     // printed decimals compared
    int ulp_only = 0;   // values whose doubles are too coarse for the decimals
    int ambiguous = 0;  // exact value within a unit in the last place of a rounding boundary
};

// got, printed with "%.<decimals>f", must read as the exact value rounded to
// that many decimals; where the double's own spacing is coarser than the
// last decimal, got must be the exact value to within its last unit. A
// value that rounds to zero may print with printf's minus sign.
inline void expect_printed(double got, quad exact, int decimals, const std::string& what, Tally& tally) {
    const double spacing = std::nextafter(std::fabs(got), INFINITY) - std::fabs(got);
    ASSERT_LE(quad_abs(quad(got) - exact), quad(spacing)) << what;
    const double unit = std::pow(10.0, -decimals);
    if (spacing > unit / 10) {
        ++tally.ulp_only;
        return;
    }
    wide scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const quad scaled = quad_abs(exact) * quad(scale);
    wide units = static_cast<wide>(scaled);
    const quad fraction = scaled - quad(units);
    if (quad_abs(fraction - quad(0.5)) < quad(spacing / unit)) {
        ++tally.ambiguous;
        return;
    }
    if (fraction > quad(0.5)) ++units;
    char expected[96];
    std::snprintf(expected, sizeof expected, "%s%lld.%0*lld", exact < 0 && units != 0 ? "-" : "",
                  static_cast<long long>(units / scale), decimals, static_cast<long long>(units % scale));
    char printed[96];
    std::snprintf(printed, sizeof printed, "%.*f", decimals, got);
    ++tally.digits;
    if (units == 0 && std::string(printed) == "-" + std::string(expected)) return;
    EXPECT_EQ(std::string(printed), std::string(expected)) << what;
}

inline void report(const char* family, const Tally& t) {
    std::printf("%s: %d values checked to the last printed decimal, %d to the last unit, %d at a boundary\n",
                family, t.digits, t.ulp_only, t.ambiguous);
    EXPECT_GT(t.digits, 0);
}

}  // namespace geometry::testing
