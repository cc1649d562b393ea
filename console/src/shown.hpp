// A value as vpr shows it, in a text of its own: vpr writes it after the
// label, and vin puts it inside the brackets of its prompt.
#pragma once

#include <cstddef>
#include <cstdio>
#include <limits>

#include "engineering.hpp"
#include "format.hpp"

namespace console::detail {

// The longest text one checked conversion writes: a sign, the 309 digits of
// the largest double, a point and the largest precision. A width cannot
// exceed it, nor can an integer, a character or a 39-character text.
inline constexpr std::size_t conversion_max =
    1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + field_max;
// Literal text around the conversion comes from the descriptor.
inline constexpr std::size_t unseparated_max = conversion_max + descriptor_max;
// One separator at most for every three characters before the reference
// point, and a line end after the text.
inline constexpr std::size_t shown_size = unseparated_max + unseparated_max / 3 + 2;
static_assert(engineering_max + descriptor_max + 2 < shown_size);

// Writes into text the value that value points to as vpr shows it for the
// descriptor, whose type code cf gave as code (0 to 9), and gives true with
// its length in size: the value text, then a line end when the descriptor
// holds one and the text does not. Gives false, with size 0, for a
// descriptor that vpr cannot use. ndec's messages go to messages; there are
// none for a descriptor that cf classifies.
bool show(const void* value, const char* descriptor, int code, char (&text)[shown_size], std::size_t& size,
          std::FILE* messages);

}  // namespace console::detail
