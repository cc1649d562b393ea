/*
 * Reduces a descriptor to a type code by noting which letters occur, whatever their place or
 * number, and then ranking them. type_code writes nothing itself; cf wraps it and adds the error
 * line.
 */
#include <cstdio>

#include "console/stream.hpp"
#include "value.hpp"

namespace console {

int detail::type_code(const char* descriptor) {
    // One pass notes which letters occur anywhere in the text.
    bool c = false, s = false, di = false, u = false, real = false, h = false, l = false;
    for (const char* p = descriptor == nullptr ? "" : descriptor; *p != '\0'; ++p) {
        switch (*p) {
            case 'c': c = true; break;
            case 's': s = true; break;
            case 'd':
            case 'i': di = true; break;
            case 'u': u = true; break;
            case 'e':
            case 'E':
            case 'f':
            case 'F':
            case 'g':
            case 'G': real = true; break;
            case 'h': h = true; break;
            case 'l':
            case 'L': l = true; break;
            default: break;
        }
    }
    if (c) return 0;
    if (s) return 1;
    int code = real ? 8 : u ? 5 : di ? 4 : -1;  // a real letter wins over u, u over d and i
    // Leaves before the modifiers apply: a lone "l" would otherwise turn -1 into 1, the code of a
    // text.
    if (code < 0) return -1;
    if (h) code -= 2;
    // The test sees the code after 'h' has acted: "hlf" goes 8, 6, 8, while "lf" goes 8, 9.
    if (l) code += code == 8 ? 1 : 2;
    return code;
}

std::int8_t cf(const char* descriptor, std::FILE* out) {
    const int code = detail::type_code(descriptor);
    if (code < 0) std::fputs("cf ERROR\n", out);
    return static_cast<std::int8_t>(code);
}

}  // namespace console
