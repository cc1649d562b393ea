// Fixed-point texts of doubles against printf's "%.*f", which rounds the
// double's exact value correctly (ties to even): the same text for every
// value and count of decimals, at the ties and their neighbours, at the ends
// of the quick path, and for random doubles of every size. The shortest
// texts against std::to_chars's.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "fixed.hpp"

namespace {

std::string with_printf(double v, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string with_write_fixed(double v, int decimals) {
    char text[frontend::fixed_room];
    return std::string(text, frontend::write_fixed(v, decimals, text));
}

void expect_same(double v, int decimals) {
    EXPECT_EQ(with_write_fixed(v, decimals), with_printf(v, decimals))
        << std::hexfloat << v << " " << decimals;
}

TEST(WriteFixed, TiesAndTheirNeighbours) {
    // Exact ties at every count of decimals that doubles can hold: k + 1/2
    // in units of the last decimal, both even and odd k, and the doubles
    // just beside them.
    for (int decimals = 0; decimals <= frontend::most_fixed_decimals; ++decimals) {
        for (double tie :
             {0.5, 1.5, 2.5, 0.125, 0.375, 2.675, 1.0000005, 0.00005, 1e15 + 0.5, 4503599627370495.5,
              1e15 + 0.625, 4503599627370497.0, 9007199254740993.0, 4611686018427387903.0, 1e17 + 0.5}) {
            for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie}) {
                expect_same(v, decimals);
            }
        }
    }
}

TEST(WriteFixed, SignsZerosAndTheEndsOfTheQuickPath) {
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    for (int decimals = 0; decimals <= frontend::most_fixed_decimals; ++decimals) {
        for (double v : {0.0,
                         -0.0,
                         -0.00001,
                         -0.4,
                         0.49999999999999994,
                         9.9999,
                         99.99995,
                         4503599627370496.0,
                         4503599627370495.0,
                         4503599627370497.0,
                         9007199254740993.0,
                         1e22,
                         1e300,
                         max,
                         tiny,
                         -tiny,
                         0x1p-600,
                         std::nextafter(0x1p-600, 0.0),
                         0x1p-1022,
                         1e-5,
                         5e-5,
                         123456.789}) {
            expect_same(v, decimals);
            expect_same(-v, decimals);
        }
        // where the quick path changes its way (2^52) and where it ends
        // (2^62), in units of the last decimal
        for (double limit : {4503599627370496.0, 4611686018427387904.0}) {
            const double scaled_limit = limit / std::pow(10.0, decimals);
            for (double v :
                 {scaled_limit, std::nextafter(scaled_limit, 0.0), std::nextafter(scaled_limit, 1e300)}) {
                expect_same(v, decimals);
            }
        }
    }
    EXPECT_EQ(with_write_fixed(std::numeric_limits<double>::infinity(), 4), "inf");
    EXPECT_EQ(with_write_fixed(-std::numeric_limits<double>::infinity(), 4), "-inf");
    EXPECT_EQ(with_write_fixed(std::nan(""), 4), "nan");
    EXPECT_EQ(with_write_fixed(-std::nan(""), 4), "-nan");  // the same on every system
}

TEST(WriteFixed, RandomDoublesOfEverySize) {
    std::mt19937_64 random(2027);
    for (int i = 0; i < 200000; ++i) {
        double v = 0.0;
        if (i % 2 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
        } else if (i % 4 == 1) {
            // results between 2^52 and 2^62 in units of their last decimal
            v = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 30) - 20);
        } else {
            // typed decimals and results of their size, with many near-ties
            v = static_cast<double>(static_cast<std::int64_t>(random() % 20000000001) - 10000000000) /
                std::pow(10.0, static_cast<double>(random() % 12));
        }
        expect_same(v, static_cast<int>(random() % (frontend::most_fixed_decimals + 1)));
    }
}

// The shortest text reads back as the double and is to_chars's text, or,
// next to a power of two (where the gap below is half the gap above), one
// that reads back too and is at most a digit longer.
void expect_shortest(double v) {
    char mine[frontend::shortest_room];
    const std::string text(mine, frontend::write_shortest(v, mine));
    char theirs[64];
    const std::string reference(theirs, std::to_chars(theirs, theirs + sizeof theirs, v).ptr);
    if (!std::isfinite(v)) {
        EXPECT_EQ(text, reference);
        return;
    }
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    int exponent = 0;
    const bool power_of_two = std::fabs(std::frexp(v, &exponent)) == 0.5;
    if (text != reference) {
        EXPECT_TRUE(power_of_two && text.size() <= reference.size() + 1)
            << std::hexfloat << v << ": " << text << " against " << reference;
    }
}

TEST(WriteShortest, AsToCharsWritesIt) {
    const double rows[] = {0.0,
                           -0.0,
                           1.0,
                           100.0,
                           0.001,
                           0.1,
                           1.5e22,
                           1e21,
                           1e22,
                           1e23,
                           123456789012345680.0,
                           -2.5,
                           5e-324,
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           2.9985,
                           1.0 / 3.0};
    for (const double v : rows) expect_shortest(v);
    std::mt19937_64 random(2028);
    for (int i = 0; i < 100000; ++i) {
        double v = 0.0;
        if (i % 3 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&v, &bits, sizeof v);
        } else if (i % 3 == 1) {
            v = std::ldexp(1.0, static_cast<int>(random() % 2098) - 1074);  // every power of two
        } else {
            v = static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                std::pow(10.0, static_cast<double>(random() % 9));
        }
        expect_shortest(v);
    }
}

}  // namespace
