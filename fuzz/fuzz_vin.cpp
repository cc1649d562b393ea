// Arbitrary bytes as a person's typing: the first line is taken as one more
// descriptor, the second as a unit, and the rest feeds a sequence of vin
// calls over all ten type codes, their descriptors and units, with defaults
// inside and outside each type's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "console/stream.hpp"

namespace {

struct Ask {
    const char* descriptor;
    double fallback;
    const char* unit;
};

// clang-format off
const Ask asks[] = {
    {"c", 65, ""},          {"s", 0, "mm"},          {"hd", -2.7, ""},    {"hu", 70000, ""},
    {"d", 2.7, "mm"},       {"u", -1, ""},           {"ld", 1e10, ""},    {"lu", -1e10, "long unit text"},
    {"f", 0.1, ""},         {"lf", 3.121, ""},       {"le", 0.000123, ""}, {"lg\n", 12345.678, ""},
    {"%8.3lf", 2, ""},      {"%+5d", 42, ""},        {"%d%n", 1, ""},     {"x", 1, ""},
    {"lf", std::numeric_limits<double>::quiet_NaN(), ""}, {"lf", std::numeric_limits<double>::infinity(), ""},
    {"f", 1e300, ""},       {"le", std::numeric_limits<double>::denorm_min(), ""},
};
// clang-format on

// One line of in into text (at most size - 1 bytes kept), for the
// descriptor and unit taken from the input.
void take_line(std::FILE* in, char* text, std::size_t size) {
    std::size_t n = 0;
    for (int c; (c = std::getc(in)) != EOF && c != '\n';) {
        if (n + 1 < size) text[n++] = static_cast<char>(c);
    }
    text[n] = '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* in =
        size == 0 ? std::fopen("/dev/null", "r") : fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    std::FILE* out = std::fopen("/dev/null", "w");
    if (in == nullptr || out == nullptr) return 0;

    char descriptor[80];
    char unit[80];
    take_line(in, descriptor, sizeof descriptor);
    take_line(in, unit, sizeof unit);

    alignas(double) unsigned char variable[40];
    for (int round = 0; round < 2; ++round) {
        for (const Ask& a : asks) {
            std::memset(variable, 'v', sizeof variable);
            variable[sizeof variable - 1] = '\0';
            console::vin("label", variable, a.descriptor, a.fallback, a.unit, in, out);
        }
        std::memset(variable, 0, sizeof variable);
        console::vin("from the input", variable, descriptor, 1.5, unit, in, out);
    }
    std::fclose(in);
    std::fclose(out);
    return 0;
}
