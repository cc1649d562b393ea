/*
 * Gathers prompt text in a fixed buffer, writing finished lines out so that only the unfinished
 * last one stays.
 */
#include "prompt.hpp"

namespace console::detail {

void spill(Prompt& p) {
    std::fwrite(p.text, 1, p.size, p.out);
    p.size = 0;
    p.text[0] = '\0';
}

void put(Prompt& p, const char* s, std::size_t n) {
    // The terminating zero needs a byte too, so a piece equal to the free room already goes out.
    if (n >= prompt_size - p.size) {
        spill(p);
        std::fwrite(s, 1, n, p.out);
        return;
    }
    std::memcpy(p.text + p.size, s, n);
    p.size += n;
    p.text[p.size] = '\0';
    const void* end = std::memchr(s, '\n', n);
    if (end == nullptr) return;
    const std::size_t kept = static_cast<std::size_t>(std::strrchr(p.text, '\n') - p.text) + 1;
    std::fwrite(p.text, 1, kept, p.out);
    p.size -= kept;
    std::memmove(p.text, p.text + kept, p.size + 1);
}

}  // namespace console::detail
