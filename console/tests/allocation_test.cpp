// The console routines allocate no memory: this binary counts every call of
// malloc, calloc, realloc and operator new while a long dialogue runs. It
// replaces malloc through glibc's own entry points (__libc_malloc), so it
// counts with glibc only, and not under AddressSanitizer, which owns malloc
// itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "console/stream.hpp"
#include "testing/temporary_file.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CIRC_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CIRC_SANITIZED 1
#endif
#if defined(__GLIBC__) && !defined(CIRC_SANITIZED)
#define CIRC_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
[[maybe_unused]] void count() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

#ifdef CIRC_COUNTS_ALLOCATIONS
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    count();
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}

void* operator new(std::size_t size) {
    count();
    if (void* p = __libc_malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
#endif

namespace {

TEST(Allocation, LongDialogueAllocatesNothing) {
#ifdef CIRC_SANITIZED
    GTEST_SKIP() << "AddressSanitizer replaces malloc";
#elif !defined(CIRC_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are counted through glibc's __libc_malloc, which this C library does "
                    "not have";
#endif
    // Typed lines: short ones, a 100 000-character one, a long number, text.
    static std::string typed;
    for (int i = 0; i < 20; ++i) {
        typed += "3.5\n\n12abc\n" + std::string(100000, '7') + "\n-1\n70000\nword\n1e999\r\n";
        typed += std::string(5000, ' ') + "0x1p3\n" + "\xff\xfe%s%n\n" + std::string(3000, 'x') + "\n";
    }
    // Streams and their buffers exist before the count starts: stdio would
    // otherwise allocate a buffer at a stream's first use.
    std::FILE* in = circ::testing::temporary_file();
    std::FILE* out = std::fopen("/dev/null", "w");
    ASSERT_NE(out, nullptr);
    static char in_buffer[1 << 14];
    static char out_buffer[1 << 14];
    std::setvbuf(in, in_buffer, _IOFBF, sizeof in_buffer);
    std::setvbuf(out, out_buffer, _IOFBF, sizeof out_buffer);
    ASSERT_EQ(std::fwrite(typed.data(), 1, typed.size(), in), typed.size());
    std::rewind(in);

    counting = true;
    alignas(double) unsigned char variable[40] = {};
    const char* descriptors[] = {"c", "s", "hd", "hu", "d", "u", "ld", "lu", "f", "lf", "le", "%8.3lf", "x"};
    for (int round = 0; round < 30; ++round) {
        for (const char* d : descriptors) console::vin("value", variable, d, 1234.5, "mm", in, out);
    }
    const double values[] = {1e300, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 0.000123, 1.23456789012e20, 2.0, -0.0};
    for (double v : values) {
        for (const char* d : {"lf", "le", "lg", "%99.99lf", "%lE mm", "\nlf", "%d%n"})
            console::vpr("v", &v, d, out);
        console::ndec(&v, "le", out);
    }
    const std::int32_t n = -2147483647;
    console::vpr("n", &n, "%-12ld|", out);
    counting = false;

    std::fclose(in);
    std::fclose(out);
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
