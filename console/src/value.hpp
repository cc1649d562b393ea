// What lies behind a value pointer, shared by the routines that read one.
#pragma once

#include <cstddef>
#include <cstring>

namespace console::detail {

// The type code of a descriptor as cf gives it, -1 for one it cannot
// classify, without cf's message.
int type_code(const char* descriptor);

// A text variable holds 39 characters and a zero byte.
inline constexpr std::size_t text_max = 39;

// The value behind the pointer, of type T, read without alignment needs.
template <class T>
T fetch(const void* value) {
    T v{};
    std::memcpy(&v, value, sizeof v);
    return v;
}

// A real behind the pointer as a double: a float for code 8, else a double.
inline double fetch_real(const void* value, int code) {
    return code == 8 ? static_cast<double>(fetch<float>(value)) : fetch<double>(value);
}

}  // namespace console::detail
