/*
 * Gathers characters in a fixed buffer and hands them to the sink in blocks. Every writer ends in
 * put(char), which empties the buffer when it is full, so the order is kept and a text may be
 * longer than the buffer.
 */
#include "out.hpp"

namespace drawing {

void Out::put(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) put(*c);
}

void Out::put(char c) {
    if (size_ == sizeof pending_) flush();
    pending_[size_++] = c;
}

void Out::xml(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        const unsigned char u = static_cast<unsigned char>(*c);
        switch (*c) {
            case '&': put("&amp;"); break;
            case '<': put("&lt;"); break;
            case '>': put("&gt;"); break;
            case '"': put("&quot;"); break;
            case '\'': put("&apos;"); break;
            // Bytes from 0x80 up pass unchanged; compared as a signed char they would count as
            // controls.
            default: put(u < 0x20 && u != '\t' && u != '\n' && u != '\r' ? '?' : *c); break;
        }
    }
}

void Out::integer(long long v) {
    char digits[24];
    int n = 0;
    // The magnitude as unsigned, so that the most negative value has one.
    unsigned long long m =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // Runs at least once, so that 0 gives a digit; the lowest digit comes first.
    do {
        digits[n++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (v < 0) put('-');
    while (n > 0) put(digits[--n]);
}

void Out::hexadecimal(unsigned v) {
    char digits[16];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[v % 16];
        v /= 16;
    } while (v != 0);
    while (n > 0) put(digits[--n]);
}

void Out::flush() {
    if (size_ > 0 && sink_.put != nullptr) sink_.put(sink_.context, pending_, size_);
    // Reset even without a sink function, or the next put would write past the buffer.
    size_ = 0;
}

}  // namespace drawing
