// The bits of a double and back: std::bit_cast where the C++ library has it,
// else the compiler's own builtin that std::bit_cast is made of (the libc++
// of Debian's Emscripten 3.1.6 lacks std::bit_cast; its Clang has the
// builtin). The one place that knows.
#pragma once

#include <bit>
#include <type_traits>

namespace geometry::detail {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace geometry::detail
