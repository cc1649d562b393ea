#include "fixed.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.hpp"

namespace frontend {

namespace {

// The powers of ten that doubles hold exactly, up to most_fixed_decimals.
constexpr double powers_of_ten[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                    1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
static_assert(sizeof powers_of_ten / sizeof powers_of_ten[0] == most_fixed_decimals + 1);

// The scaled value v·10^d is rounded to an integer here when it lies below
// 2^62, within a signed 64-bit integer. Below 2^52 every double is a
// multiple of 1/2 at most, and the nearest integer to it is exactly
// representable; from 2^52 on every double is an integer...
constexpr double integers_from = 4503599627370496.0;   // 2^52
constexpr double quick_limit = 4611686018427387904.0;  // 2^62
// Adding and taking off 1.5·2^52 rounds a double of either sign below 2^51
// to an integer, to nearest with ties to even: the sum lies in [2^52, 2^53),
// where the doubles are the integers.
constexpr double rounding_shift = 6755399441055744.0;
// ...and when v is not so small that the product's error term lies among
// the subnormals, where it would not be exact: with |v| >= 2^-600 and
// 10^d >= 1 the product is at least 2^-600, so its error term, about 2^-53
// of it, is at least about 2^-653, far above the smallest normal 2^-1022.
constexpr double quick_floor = 0x1p-600;

// Veltkamp's split of a into a_high + a_low, each of at most 26 bits, so
// that products of the halves are exact (|a| below 2^995, as here).
void split(double a, double& high, double& low) {
    constexpr double factor = 134217729.0;  // 2^27 + 1
    const double c = factor * a;
    high = c - (c - a);
    low = a - high;
}

// Dekker's product: p + e = a·b exactly, p = fl(a·b), without a fused
// multiply-add (the project computes the same bits everywhere).
void two_product(double a, double b, double& p, double& e) {
    p = a * b;
    double a_high = 0.0, a_low = 0.0, b_high = 0.0, b_low = 0.0;
    split(a, a_high, a_low);
    split(b, b_high, b_low);
    e = ((a_high * b_high - p) + a_high * b_low + a_low * b_high) + a_low * b_low;
}

// Knuth's sum: s + e = a + b exactly.
void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double b_virtual = s - a;
    e = (a - (s - b_virtual)) + (b - b_virtual);
}

// The integer nearest to |v|·10^decimals, ties to even, when the quick
// path can find it exactly; false when not.
bool scaled(double magnitude, int decimals, std::uint64_t& n) {
    if (!(magnitude >= quick_floor || magnitude == 0.0)) return false;
    double p = 0.0, e = 0.0;
    two_product(magnitude, powers_of_ten[decimals], p, e);
    if (!(p < quick_limit)) return false;
    std::int64_t k = 0;
    if (p < integers_from) {
        // r is the integer nearest to p; p - r is exact (both lie below
        // 2^52 and within 1/2 of each other), and so is the sum with e that
        // two_sum forms: the exact scaled value is r + s + t with |s + t| at
        // most about 1/2 + 2^-53 p. Adding and taking off 2^52 rounds p to
        // an integer in the default rounding, to nearest with ties to even,
        // exactly.
        const double r = (p + integers_from) - integers_from;
        double s = 0.0, t = 0.0;
        two_sum(p - r, e, s, t);
        k = static_cast<std::int64_t>(r);
        if (s > 0.5 || (s == 0.5 && t > 0.0)) {
            ++k;
        } else if (s < -0.5 || (s == -0.5 && t < 0.0)) {
            --k;
        } else if (s == 0.5 && t == 0.0) {
            k += (k & 1) != 0 ? 1 : 0;  // a tie: to the even neighbour of r and r + 1
        } else if (s == -0.5 && t == 0.0) {
            k -= (k & 1) != 0 ? 1 : 0;
        }
    } else {
        // p is an integer, and e at most half a unit of p, below 2^9: the
        // exact value is p + r + f with r the integer nearest to e and
        // f = e - r exact, at most 1/2, which is a tie between two integers
        // when it is 1/2.
        const double r = (e + rounding_shift) - rounding_shift;
        const double f = e - r;
        k = static_cast<std::int64_t>(p) + static_cast<std::int64_t>(r);
        if ((f == 0.5 || f == -0.5) && (k & 1) != 0) k += f > 0.0 ? 1 : -1;
    }
    n = static_cast<std::uint64_t>(k);
    return true;
}

// An infinity or a NaN, with its sign, as the same text on every system
// (printf's NaN texts differ between C libraries).
char* write_not_finite(double v, char* text) {
    const char* word = std::isnan(v) ? "nan" : "inf";
    char* out = text;
    if (std::signbit(v)) *out++ = '-';
    std::memcpy(out, word, 3);
    return out + 3;
}

}  // namespace

char* write_fixed(double v, int decimals, char* text) {
    if (!std::isfinite(v)) return write_not_finite(v, text);
    std::uint64_t n = 0;
    if (!scaled(std::fabs(v), decimals, n)) {
        // printf's own digits, exact in the C library, with '.' as the
        // point: the C locale for the call.
        const platform::CLocale c_locale;
        const int written = std::snprintf(text, fixed_room, "%.*f", decimals, v);
        return text + (written > 0 ? written : 0);
    }
    char* p = text;
    if (std::signbit(v)) *p++ = '-';
    // The digits of n, at least decimals + 1 of them, two at a time from
    // the right, into the end of digits.
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    // The digits are written straight into text, from the right: first
    // the decimals, then the point, then the whole part. So the count of
    // digits comes first: n has at most 19 (it lies below 2^62).
    static constexpr std::uint64_t tens[] = {1,
                                             10,
                                             100,
                                             1000,
                                             10000,
                                             100000,
                                             1000000,
                                             10000000,
                                             100000000,
                                             1000000000,
                                             10000000000,
                                             100000000000,
                                             1000000000000,
                                             10000000000000,
                                             100000000000000,
                                             1000000000000000,
                                             10000000000000000,
                                             100000000000000000,
                                             1000000000000000000};
    int count = 1;
    while (count < 19 && n >= tens[count]) ++count;
    int whole = count > decimals ? count - decimals : 1;  // digits before the point
    char* q = p + whole + (decimals > 0 ? 1 + decimals : 0);
    char* const end = q;
    int left = decimals;
    for (; left >= 2; left -= 2) {
        q -= 2;
        std::memcpy(q, pairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (left == 1) {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (decimals > 0) *--q = '.';
    for (; whole >= 2; whole -= 2) {
        q -= 2;
        std::memcpy(q, pairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (whole == 1) *--q = static_cast<char>('0' + n);
    p = end;
    return p;
}

char* write_shortest(double v, char* text) {
    const platform::CLocale c_locale;
    if (!std::isfinite(v)) return write_not_finite(v, text);
    // The fewest significant digits p whose correctly rounded text reads
    // back as v, by a binary search over 1 to 17 (17 always reads back).
    // Reading back is monotone in p, as a text of more digits lies nearer
    // v, except next to a power of two, whose gap below is half the gap
    // above: there the search may end one digit above the fewest. The text
    // it gives always reads back as v.
    char probe[shortest_room];
    int low = 1, high = 17;
    while (low < high) {
        const int p = (low + high) / 2;
        std::snprintf(probe, sizeof probe, "%.*e", p - 1, v);
        if (std::strtod(probe, nullptr) == v) {
            high = p;
        } else {
            low = p + 1;
        }
    }
    const int length = std::snprintf(probe, sizeof probe, "%.*e", low - 1, v);
    // probe is [-]d[.ddd]e±XX[X]: its sign, digits and decimal exponent.
    const bool negative = probe[0] == '-';
    const char* mark = std::strchr(probe, 'e');
    char digits[17];
    int count = 0;
    for (const char* q = probe + (negative ? 1 : 0); q < mark; ++q) {
        if (*q != '.') digits[count++] = *q;
    }
    const int exponent = std::atoi(mark + 1);
    // The plain form where it is no longer than the exponent form, as
    // to_chars chooses: the digits with the point moved, or a whole number.
    const int scientific = length - (negative ? 1 : 0);
    const int plain = exponent >= count - 1 ? exponent + 1 : exponent >= 0 ? count + 1 : count + 1 - exponent;
    if (plain > scientific) {
        std::memcpy(text, probe, static_cast<std::size_t>(length));
        return text + length;
    }
    if (exponent >= count - 1) {
        // A whole number: its exact digits, as many as the plain form's.
        return text + std::snprintf(text, shortest_room, "%.0f", v);
    }
    char* out = text;
    if (negative) *out++ = '-';
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = 1; i < -exponent; ++i) *out++ = '0';
        for (int i = 0; i < count; ++i) *out++ = digits[i];
        return out;
    }
    for (int i = 0; i < count; ++i) {
        if (i == exponent + 1) *out++ = '.';
        *out++ = digits[i];
    }
    return out;
}

}  // namespace frontend
