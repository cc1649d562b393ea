// The quick path and the exact one give the same results to the bit, sign
// of zero and status included, in all six orders of the points and all six
// of the sides: the quick path may hand over anything, but what it settles
// must be what the exact arithmetic finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "paths.hpp"
#include "quick_cases.hpp"

namespace {

using geometry::testing::Stream;

// The == alone would take 0 and -0 as equal, so the signs are compared too; a NaN equals nothing,
// itself included, so a NaN result fails the check.
bool same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

constexpr int cases_per_family = 400;

TEST(QuickPath, Circ3AgreesWithTheExactPath) {
    for (int family = 0; family < geometry::testing::circ3_families; ++family) {
        // A seed for each family, 7003 for family 3, keeps its cases independent of how many words
        // the others draw; within a family, case i follows from the draws of the cases before it.
        Stream s(7000 + static_cast<std::uint64_t>(family));
        int found = 0;
        for (int i = 0; i < cases_per_family; ++i) {
            double v[6];
            geometry::testing::circ3_case(family, s, v);
            // Starting in ascending order lets next_permutation reach all six orders before it
            // returns false.
            std::array<int, 3> order{0, 1, 2};
            do {
                // A point's number doubled is the place of its x in v: order {2, 0, 1} gives a =
                // 4, b = 0, c = 2.
                const int a = 2 * order[0], b = 2 * order[1], c = 2 * order[2];
                // Both sets of outputs start at the same 7, so an output that just one path writes
                // shows up as a difference, unless the value written is 7 itself.
                double qx = 7, qy = 7, qr = 7, ex = 7, ey = 7, er = 7;
                const auto quick = geometry::detail::circ3_path(v[a], v[a + 1], v[b], v[b + 1], v[c],
                                                                v[c + 1], qx, qy, qr, true);
                const auto exact = geometry::detail::circ3_path(v[a], v[a + 1], v[b], v[b + 1], v[c],
                                                                v[c + 1], ex, ey, er, false);
                found += quick == geometry::CircleStatus::found;
                ASSERT_TRUE(quick == exact && same(qx, ex) && same(qy, ey) && same(qr, er))
                    << "family " << family << " case " << i << std::hexfloat << ": (" << v[a] << ", "
                    << v[a + 1] << "), (" << v[b] << ", " << v[b + 1] << "), (" << v[c] << ", " << v[c + 1]
                    << ")";
            } while (std::next_permutation(order.begin(), order.end()));
        }
        std::printf("family %d: %d of %d calls found a circle\n", family, found, 6 * cases_per_family);
    }
}

TEST(QuickPath, CircrAgreesWithTheExactPath) {
    for (int family = 0; family < geometry::testing::circr_families; ++family) {
        Stream s(8000 + static_cast<std::uint64_t>(family));
        for (int i = 0; i < cases_per_family; ++i) {
            double v[3];
            geometry::testing::circr_case(family, s, v);
            // The permutations run over v itself and end at the descending order, so an unsorted
            // start would skip some; equal sides give fewer orders, three for 3, 3, 5.
            std::sort(v, v + 3);
            do {
                double quick_r = 7, exact_r = 7;
                const auto quick = geometry::detail::circr_path(v[0], v[1], v[2], quick_r, true);
                const auto exact = geometry::detail::circr_path(v[0], v[1], v[2], exact_r, false);
                ASSERT_TRUE(quick == exact && same(quick_r, exact_r))
                    << "family " << family << " case " << i << std::hexfloat << ": " << v[0] << ", " << v[1]
                    << ", " << v[2];
            } while (std::next_permutation(v, v + 3));
        }
    }
}

}  // namespace
