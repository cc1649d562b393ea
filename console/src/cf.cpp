#include <cstdio>
#include <cstring>

#include "console/stream.hpp"

namespace console {

std::int8_t cf(const char* descriptor, std::FILE* out) {
    const char* d = descriptor == nullptr ? "" : descriptor;
    auto has = [d](const char* letters) { return std::strpbrk(d, letters) != nullptr; };
    if (has("c")) return 0;
    if (has("s")) return 1;
    int code = -1;
    if (has("di")) code = 4;
    if (has("u")) code = 5;
    if (has("eEfFgG")) code = 8;
    if (code < 0) {
        std::fputs("cf ERROR\n", out);
        return -1;
    }
    if (has("h")) code -= 2;
    if (has("lL")) code += code == 8 ? 1 : 2;
    return static_cast<std::int8_t>(code);
}

}  // namespace console
