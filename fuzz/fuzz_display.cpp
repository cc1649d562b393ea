// Arbitrary descriptors and value bytes for cf, ndec and vpr: the first 40
// bytes are the value (a text variable's size, room for every type), the
// rest the descriptor.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/stream.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    alignas(double) unsigned char value[40] = {};
    const std::size_t value_size = size < sizeof value ? size : sizeof value;
    std::memcpy(value, data, value_size);
    char descriptor[256];
    const std::size_t rest = size - value_size;
    const std::size_t descriptor_size = rest < sizeof descriptor - 1 ? rest : sizeof descriptor - 1;
    std::memcpy(descriptor, data + value_size, descriptor_size);
    descriptor[descriptor_size] = '\0';

    std::FILE* out = std::fopen("/dev/null", "w");
    if (out == nullptr) return 0;
    const int code = console::cf(descriptor, out);
    if (code < -1 || code > 9) __builtin_trap();
    const int decimals = console::ndec(value, descriptor, out);
    if (decimals < 0 || decimals > 10) __builtin_trap();
    console::vpr("x", value, descriptor, out);
    console::vpr("", value, descriptor, out);
    std::fclose(out);
    return 0;
}
