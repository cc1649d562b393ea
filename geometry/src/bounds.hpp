// Every margin of the geometry's decisions and roundings, in one place, each
// with the derivation that gives it and a check that it covers what the
// derivation sums. The routines that use them say which steps are counted;
// u = rounding_unit = 2^-53 is the relative error of one rounding to
// nearest.
//
// Where a margin is wider than its derivation needs, the room is said
// here, with what a narrower one would do: some narrower margins would still
// be proven, others only observed to hold.
#pragma once

namespace geometry::detail {

inline constexpr double rounding_unit = 0x1p-53;

// --- Absolute terms for underflow ---------------------------------------

// What underflow below the normal doubles can lose: at most 2^-1075 a
// rounding, or 2^-53 of a value below 2^-1019 where Dekker's product adds up
// its parts; at most ten such roundings occur in one operation, below
// 2^-1066 in all.
inline constexpr double underflow_loss = 10 * 0x1p-1074 + 10 * 0x1p-1072;
static_assert(underflow_loss < 0x1p-1066);

// The absolute term of a rounding test and of the decisions' sums in
// doubles: far above that loss and far below every gap that a rounding test
// compares it with (at least 2^-1053, half the last place of a double above
// 2^-1000). A test adds it once, to a sum of far larger terms.
inline constexpr double tiny = 0x1p-1060;
static_assert(underflow_loss < tiny && tiny < 0x1p-1053 * 0x1p-6);

// The absolute term that each bounded operation adds to its error for
// underflow (bounded.hpp). It is taken far larger than the loss: a normal
// double 2^62 above the smallest, so that an error made of such terms alone
// stays a normal double through the products that scale it by factors down
// to 2^-60. A thin triangle's area often distills exactly, its error being
// these terms alone, and every bound of its circle is formed from that
// error: with tiny there (a subnormal), each operation on it took the
// processor's slow path for subnormal doubles, and those circles half as
// long again. What the larger term costs: a rounding whose gap is below it
// is never settled, nor the sign of a value below it, so the bounded pairs
// leave results below about 2^-900 and areas below about 2^-950 to the exact
// path (from coordinates in the quick path's range, values that small need
// coordinates of very different magnitudes; sets of one magnitude are
// taken in a unit that puts them near 1).
inline constexpr double bounded_floor = 0x1p-960;
static_assert(underflow_loss < bounded_floor && bounded_floor * 0x1p-60 >= 0x1p-1022);

// --- Pairs of doubles with a separate exponent (double_double.hpp) ------

// pair_of: the digits left out are worth less than 2^-144 of the top one,
// the three roundings of the sum at most 2^-105 (tested against the exact
// reference at its bound, 2^-104).
inline constexpr double pair_of_error = 0x1p-104;
static_assert(0x1p-105 + 0x1p-144 <= pair_of_error);

// The errors each operation adds, derived beside it (times with the bounded
// pairs' rounded_product, over with the bounded pairs' over).
inline constexpr double pair_times_error = 0x1p-102;
inline constexpr double pair_plus_error = 0x1p-104 + 0x1p-199;
inline constexpr double pair_over_error = 0x1p-97;
inline constexpr double pair_root_error = 0x1p-99;

// The longest chain, circ3's radius root((x² + y²) / d²) from three pair_of:
// each square e + e + e² + times; the sum the larger of two plus plus's; the
// quotient the sum's, the divisor's and over's; the root half of that plus
// root's. circr's abc / root(four factors) stays below it too.
inline constexpr double pair_square = 2 * pair_of_error + pair_of_error * pair_of_error + pair_times_error;
inline constexpr double pair_quotient = (pair_square + pair_plus_error) + pair_square + pair_over_error;
inline constexpr double pair_chain_error = 0x1p-96;
static_assert(pair_quotient / 2 + pair_root_error < pair_chain_error);
// circr: abc, three pair_of and two products; the product of the four
// factors, four pair_of and three products; its root; the quotient. The
// products of errors, below 2^-200, are covered by the last term.
inline constexpr double pair_abc = 3 * pair_of_error + 2 * pair_times_error;
inline constexpr double pair_heron = 4 * pair_of_error + 3 * pair_times_error;
static_assert(pair_abc + (pair_heron / 2 + pair_root_error) + pair_over_error + 0x1p-200 < pair_chain_error);

// settled_rounding allows 2^-80 of the value, 2^16 times the chains' bound:
// a margin that also covers the allowance's own rounding (u of it) and the
// difference between 2^-80 of the pair and of the value. A narrower one
// down to the chains' 2^-96 would still be proven. 2^-100 would not, yet no
// input found reaches the difference: the chains' actual errors stay near
// 2^-104 (one or two roundings of the last operation), so a wrong rounding
// needs a value within 2^-100 of a midpoint whose pair errs by more than its
// distance from it.
inline constexpr double settled_allowance = 0x1p-80;
static_assert(settled_allowance == pair_chain_error * 0x1p16);

// --- Rounding tests (rounding_within, certified_root) -------------------

// Only values whose both neighbours are normal doubles far from the ends.
inline constexpr double rounding_low = 0x1p-1000;
inline constexpr double rounding_high = 0x1p1000;

// Half the gap to the nearer neighbour of a double in [2^E, 2^(E+1)), as a
// fraction of 2^E: half an ulp, and at a power of two, whose neighbour below
// is half as far, a quarter. The tests of ties below a power of two catch a
// half gap taken as wide there as above.
inline constexpr double half_gap_above = 0x1p-53;
inline constexpr double half_gap_below_power = 0x1p-54;
static_assert(half_gap_below_power == half_gap_above / 2);

// delta = (hi - c) + lo rounds once: u |delta|, which 2^-50 covers (with the
// test's own three roundings of nonnegative terms, 3u of them).
inline constexpr double delta_slack = 1.0 + 0x1p-50;
static_assert(delta_slack - 1.0 >= 4 * rounding_unit);

// certified_root: the remainders of the candidate and of its neighbour take
// four roundings, of values below 5u, 6u, 10u and 11u of hi: 32u² = 2^-101
// of hi in all, which 2^-100 covers. The left side of the test, a sum of
// nonnegative terms, rounds down by at most 3u (root_sum_slack); on the
// right, h² is at most 2^-54 of 2ch and the product's rounding u:
// 2ch·(1 - 2^-48) stays below 2ch - h².
inline constexpr double root_remainder_error = 0x1p-100;
static_assert((5 + 6 + 10 + 11) * rounding_unit * rounding_unit <= root_remainder_error / 2);
inline constexpr double root_sum_slack = 1.0 + 0x1p-50;
static_assert(root_sum_slack - 1.0 >= 3 * rounding_unit);
inline constexpr double root_gap_share = 1.0 - 0x1p-48;
static_assert(1.0 - root_gap_share >= 0x1p-54 + 2 * rounding_unit);
// The candidates for which c² is exact by Dekker's product.
inline constexpr double root_low = 0x1p-400;
inline constexpr double root_high = 0x1p400;

// --- Bounded pairs (bounded.hpp) ----------------------------------------

// A bound is a sum of products of nonnegative terms computed in doubles;
// each rounding makes it smaller by at most the factor 1 - u, and a whole
// call takes fewer than max_bound_roundings of them on the way to any bound
// (counted in the checked builds, where each operation adds its operands'
// counts to its own, which overstates the longest chain: circ3's scaled
// path reaches 368 so). Every test that uses a bound enlarges it by
// bound_slack first.
inline constexpr int max_bound_roundings = 400;
inline constexpr double bound_slack = 1.0 + 0x1p-40;
static_assert(max_bound_roundings * rounding_unit < 0x1p-44 && 0x1p-44 < bound_slack - 1.0);

// A value's low part is at most half an ulp of hi, u|hi|; twice that covers
// the rounding of the product that forms the allowance.
inline constexpr double low_part = 0x1p-53;
inline constexpr double low_part_slack = 0x1p-52;
static_assert(low_part_slack >= low_part + rounding_unit * low_part * 2);

// plus: the low parts' sum rounds by u of itself, at most u² of |a.hi| +
// |b.hi|, and its join to the high parts' error by u of at most 2u: 3u² in
// all, which 2^-104 covers (a test reaches 2^-104.86, above 2^-105).
inline constexpr double sum_rounding = 0x1p-104;
static_assert(3 * rounding_unit * rounding_unit <= sum_rounding &&
              3 * rounding_unit * rounding_unit > sum_rounding / 2);

// rounded_product: two cross terms u² each, their sum 2u², its join 4u² and
// the left-out lo·lo u², of |P| <= |r.hi|(1 + 5u): 9u²(1 + 5u), which
// 2^-102 covers. The nine do not all occur at once: operands with lo at
// half an ulp reach at most 2^-103.9 (4.3u²) in 200,000 draws, so 2^-103
// (8u²) would hold as far as observed, but only 2^-102 is proven.
inline constexpr double product_rounding = 0x1p-102;
static_assert(9 * rounding_unit * rounding_unit * (1 + 5 * rounding_unit) <= product_rounding);
// |Ar| <= |a.hi|(1 + u) where an operand's error propagates; 2u covers the
// rounding of that product too.
inline constexpr double propagation_slack = 1.0 + 0x1p-52;
static_assert(propagation_slack - 1.0 >= rounding_unit + rounding_unit);

// over and root take operands whose error is below 2^-20 of them, where the
// first-order expansions hold: 1 / (|Br| - eb) <= |inv|(1 + 2^-18), with inv
// within u of 1/b.hi. The guard only keeps those expansions valid: a divisor
// or radicand whose error exceeds 2^-52 of it already makes the result's
// error above an ulp of it, which settles nothing; so any guard between
// 2^-52 and 2^-20 gives the same outputs (a looser one, say 2^-10, would
// make the factor 1 + 2^-18 wrong, but only in bounds too wide to settle
// anything, which is why loosening it changes no output).
inline constexpr double operand_guard = 0x1p-20;
inline constexpr double inverse_slack = 1.0 + 0x1p-18;
static_assert((1 + rounding_unit) / (1 - operand_guard * bound_slack) <= inverse_slack);
// |Ar/Br| <= |q1|(1 + 2^-50): q1 within 2u of the quotient of the high
// parts, which is within 2u of Ar/Br.
inline constexpr double quotient_slack = 1.0 + 0x1p-50;
static_assert(quotient_slack - 1.0 >= 4 * rounding_unit);
// The quotient's own roundings: the remainder's 2^-101 over |B|, q2's
// 2^-102 and r·b.lo / (B·b.hi) below 2^-103, of |q1|: below 2^-99, and
// 2^-98 allowed.
inline constexpr double quotient_rounding = 0x1p-98;
static_assert(0x1p-101 * (1 + 0x1p-18) + 0x1p-102 + 0x1p-103 < quotient_rounding / 2);
// The root's: the remainder's two roundings 2^-102, the series' left-out
// terms 2^-101, the quotient's rounding 2^-103, of s: below 2^-100, and
// 2^-99 allowed.
inline constexpr double root_rounding = 0x1p-99;
static_assert(0x1p-102 + 0x1p-101 + 0x1p-103 < root_rounding / 2);

// distilled_sum: the sum of n - 1 <= 15 error terms errs by at most
// (n - 2)u of their magnitudes R: below 2^-49 R, and 2^-48 allowed.
inline constexpr int distilled_terms = 16;
inline constexpr double distilled_rounding = 0x1p-48;
static_assert((distilled_terms - 2) * rounding_unit < distilled_rounding / 2);

// --- Decisions over the coordinates' intervals (intervals.hpp, .cpp) ----

// Each interval reaches at most 2^-53 of its value, or 2^-1075 (0 and the
// subnormals): below reach_relative·|x| + reach_absolute.
inline constexpr double reach_relative = 0x1p-53;
inline constexpr double reach_absolute = 0x1p-1074;

// far_apart asks |b - a| for four times the two reaches together: |b - a|
// in doubles is within u of itself and the right side within 2u, which the
// factor 4 covers with room to spare.
inline constexpr double apart_relative = 4 * reach_relative;
inline constexpr double apart_absolute = 4 * reach_absolute;
static_assert(apart_relative == 0x1p-51 && apart_absolute == 0x1p-1072);

// certainly_off_line: the bound takes 27 roundings (six reaches, and for
// each of three points two products, their sum and its addition, a sum, a
// product and its addition), and the sides one each: the factor 1 + 2^-45
// covers 28u.
inline constexpr int off_line_roundings = 6 + 3 * (2 + 1 + 1 + 1 + 1 + 1);
inline constexpr double off_line_slack = 1.0 + 0x1p-45;
static_assert(off_line_roundings < 30 &&
              (off_line_roundings + 1) * rounding_unit * (1 + 0x1p-40) < off_line_slack - 1.0);

// collinear_at_corners: a sum of thirteen terms within 13u·T of the exact
// one, T the sum of their magnitudes, itself rounded by less than 2^-49 of
// itself: 2^-48·T covers both.
inline constexpr int corner_terms = 13;
inline constexpr double corner_rounding = 0x1p-48;
static_assert(corner_terms * rounding_unit * (1 + 0x1p-49) < corner_rounding);

// certainly_far: the scaled bound, twelve nonnegative terms summed with
// eleven roundings of u of the partial sums, is below s·(1 + 2^-48) +
// 2^-1068 (the terms' underflow, 2^-1075 each), and the area's
// approximation within 2^-51 of it: a·(1 - 2^-40) > s·(1 + 2^-40) + 2^-1000
// covers both and the test's own rounding.
inline constexpr double far_slack = 0x1p-40;
inline constexpr double far_floor = 0x1p-1000;
static_assert(11 * rounding_unit < 0x1p-48 && 0x1p-48 + 0x1p-51 < far_slack && 12 * 0x1p-1074 < 0x1p-1068);

// Sums of exact products of coordinates, of their differences and of
// powers of two (centre_is_zero in circ3.cpp, the corner's stage B in
// intervals.cpp) are taken for coordinates 0 or between 2^-300 and the
// quick path's 2^250 alone: every coordinate and every difference of two
// of them is then a whole multiple of 2^-352 (the last place of a double at
// 2^-300), the reaches are at least 2^-354 (a quarter of that last place,
// below a power of two) and the products of two such numbers whole
// multiples of 2^-708, far above the subnormals, and below 2^760: each
// product is two doubles exactly (Dekker), each product with a power of two
// one double.
inline constexpr double exact_terms_low = 0x1p-300;
static_assert(0x1p-354 * 0x1p-354 >= 0x1p-1022 * 0x1p300);

// The sign of a sum of n <= 32 doubles after a pass of the cascade: that of
// the last, t, when |t| exceeds the sum of the others' magnitudes, R, as
// computed in doubles (n - 2 roundings of u each, which make it smaller
// by at most (n - 2)u of itself): |t| > R·(1 + 2^-48) proves it.
inline constexpr int corner_sum_terms = 32;
inline constexpr double corner_sum_slack = 1.0 + 0x1p-48;
static_assert((corner_sum_terms - 2) * rounding_unit < corner_sum_slack - 1.0);

// --- circ3's stages (circ3.cpp) -----------------------------------------

// The area from two rounded products is distilled from its exact products
// where its relative error exceeds 2^-66: the circle's outputs inherit that
// error, and a rounding stays open when the value lies within it of a
// midpoint, about 2·2^-66 / 2^-52 = 2^-13 of the calls, at most one in 2^12.
inline constexpr double area_precision = 0x1p-66;
static_assert(2 * area_precision / (2 * rounding_unit) == 0x1p-13);

// The exact area's approximation is within 2^-51 of it (approximate); as a
// bounded value its error is taken as 2^-50 of it.
inline constexpr double approximate_area_error = 0x1p-50;
static_assert(0x1p-51 * (1 + 2 * rounding_unit) < approximate_area_error);

}  // namespace geometry::detail
