// Descriptors as printf formats: finding their parts, checking a format that
// comes as data before it is used, and building the conversion that is
// actually handed to snprintf.
#pragma once

#include <cstddef>

namespace console::detail {

// The longest descriptor that vpr formats with; longer ones are refused.
inline constexpr std::size_t descriptor_max = 63;
// The largest width and precision a checked format may ask for.
inline constexpr int field_max = 99;

// One printf conversion of a checked format.
struct Conversion {
    std::size_t begin;  // index of its '%'
    std::size_t end;    // index just past its conversion character
    char flags[6];      // the flags given, among "-+ #0", zero-terminated
    int width;          // -1 when none is given
    int precision;      // -1 when none is given
    char letter;        // its conversion character
};

// The first character of descriptor that is one of "eEfFgG", or 0 when there
// is none.
char conversion_letter(const char* descriptor);

// Checks format[0, size): it must hold exactly one conversion besides "%%",
// whose character suits type code `code` (c for 0; s for 1; d i u x X o for 2
// to 7; e E f F g G for 8 and 9; never n), with no '*' or '$' in it, a
// width and a precision of at most two digits, no length modifier but h, hh,
// l, ll or L on an integer and l on a real, and no flag or precision that
// printf leaves undefined for that character. Fills conv and gives true when
// all holds, else false.
bool parse_format(const char* format, std::size_t size, int code, Conversion& conv);

// Writes into out the conversion of conv as snprintf is to receive it: the
// same flags, width, precision and character, with the length modifier that
// matches the argument passed for `code` (an int narrowed to 16 bits for
// codes 2 to 5, an int or unsigned of 32 bits for 6 and 7, a double for 8
// and 9, a text for 1). A character, code 0, is passed as a text of one
// character and converted with 's' in place of 'c', so that the character
// 0 shows as nothing, as it does at the end of a text, instead of as a NUL
// byte; every other character shows as 'c' would show it.
inline constexpr std::size_t conversion_size = 16;
void conversion_text(const Conversion& conv, int code, char (&out)[conversion_size]);

// Copies the literal text format[begin, end) to out + at, reading "%%" as
// one '%', and gives the new end of out. The caller has checked the format,
// so the text holds no other '%' and out has room.
std::size_t copy_literal(const char* format, std::size_t begin, std::size_t end, char* out, std::size_t at);

}  // namespace console::detail
