// Typed values on a text console: screen set-up, prompts with a default, and
// the display of values with automatic decimals, an engineering exponent form
// and thousands separators.
//
// A value travels as an untyped pointer together with a format descriptor,
// and the descriptor alone says what lies behind the pointer. A descriptor
// names the type with printf's letters and comes in two forms:
//   - without '%', the usual form ("lf", "ld", "c", "8.3lf"): the display
//     format is built from it;
//   - with '%', a complete printf format ("%8.3lf"), used after it has been
//     checked (see vpr).
// Its conversion letter is its first character of "eEfFgG"; its tail is the
// text after that letter (for a descriptor with '%': the text after its one
// conversion), usually empty, sometimes a line end.
//
// Type codes, as cf gives them, and what the pointer must point to:
//   0  char                                 "c"
//   1  a text of 40 chars (39 and a zero)   "s"
//   2  std::int16_t                         "hd", "hi"
//   3  std::uint16_t                        "hu"
//   4  std::int16_t                         "d", "i"
//   5  std::uint16_t                        "u"
//   6  std::int32_t                         "ld", "li"
//   7  std::uint32_t                        "lu"
//   8  float                                "f", "e", "g" (and capitals)
//   9  double                               "lf", "le", "lg"
//
// All routines write to standard output and read standard input, a line at a
// time. They keep nothing between calls, allocate no memory of their own
// (on a terminal where vin reads through the platform's line editor, POSIX
// with libedit, the editor allocates: the editor itself, at the first
// prompt, and its line and history as they grow), and always use '.' as the
// decimal point, whatever locale is in force. Messages for a
// descriptor they cannot handle are single lines on standard output:
// "cf ERROR", "vpr ERROR", "VIN ERROR". Bad typed input is never an error.
#pragma once

#include <cstddef>
#include <cstdint>

namespace console {

// Prepares the screen once at start: sets bright yellow text (PC colour 14)
// on green (PC colour 2) and clears the screen, cursor at the top left; on a
// terminal what the screen showed goes into its scrollback first. The
// window keeps its size: the dialogue is laid out for 80 x 25 and wraps and
// scrolls in a smaller one. Writes nothing at all when standard output is
// not a terminal (on Windows, a console), when the terminal's terminfo entry
// (POSIX) gives fewer than 8 colours (TERM unset, dumb, vt100, xterm-mono, or
// unknown), or when NO_COLOR is set to a non-empty value, so that piped
// dialogues hold only their own texts. Once it has coloured the screen, the
// screen is handed back whenever the program ends (and on POSIX on
// suspend), as platform::take_screen in platform/platform.hpp describes.
void scrinit();

// Classifies a descriptor into a type code 0 to 9 (table above). The letters
// are searched for anywhere in the text: 'c' gives 0, else 's' gives 1, else
// d/i give 4, overridden by u (5), overridden by a real letter (8); then 'h'
// subtracts 2 and 'l' or 'L' adds 1 to a real's 8 and 2 to anything else.
// So "lf cm" is 0 (its 'c' is found first) and "hlf" is 8. A descriptor with
// none of those letters (or a null pointer) writes the line "cf ERROR" and
// gives -1.
std::int8_t cf(const char* descriptor);

// The fewest decimals, 0 to 10, that show a real so that the text read back
// differs from it by less than 1e-9. value points to a float when the
// descriptor classifies as 8, else to a double. The count is the precision of
// the descriptor's conversion letter ('f' when it has none): decimals for f,
// digits after the mantissa's point for e, significant digits for g. For a
// float the read-back is compared as a float. A value that is not finite
// gives 0. Writes only cf's message.
std::int16_t ndec(const void* value, const char* descriptor);

// Writes "label = " (nothing when label is empty) and the value that value
// points to, as the descriptor says:
//   - a real without '%' in its descriptor gets ndec's decimals, whatever
//     width or precision the descriptor holds ("8.3lf" shows 2.0 as "2");
//   - a real whose text holds an 'e' or 'E' is shown in engineering form:
//     mantissa of 1 to below 1000 with the fewest decimals, a blank, 'E' and
//     an exponent that is a multiple of 3, then the tail ("123 E-6"); zero
//     shows "0 E0", infinities and NaN as printf writes them;
//   - codes 4 to 9 get ',' between groups of three digits left of the
//     decimal point ("1,234,567.891"); characters, texts and codes 2, 3 none;
//   - the character 0 shows as nothing, as an empty text does ("[%c]" shows
//     "[]"), never as a NUL byte;
//   - when the descriptor holds a line end and the text does not, a line end
//     follows.
// A descriptor with '%' (and, for codes 0 to 7, '%' followed by a descriptor
// without one) must hold exactly one printf conversion besides "%%", of the
// kind its code shows (e E f F g G for 8 and 9, with no length but 'l';
// d i u x X o for 2 to 7; c for 0; s for 1), with no '*', '$' or 'n', a
// width and a precision of at most two digits each, and at most 63
// characters in all. Any other descriptor, and one cf cannot classify, gives
// the line "vpr ERROR" and nothing else. Every value is shown whole: the
// largest double with "lf" shows all its 309 digits.
void vpr(const char* label, const void* value, const char* descriptor);

// Asks for one value: writes "label [", the default as vpr shows it, then
// " unit] ? " ("] ? " when unit is empty), flushes, and reads one line. When
// standard input and output are a terminal (POSIX), the prompt goes to the
// platform's reader of the terminal instead, in the screen's colours, and
// the line is typed there with the terminal's editing keys (with libedit,
// also the lines given before in this run; platform::read_line); what is
// shown and stored is the same. The variable then holds the value converted
// from the start of the line (leading blanks skipped, text after the number
// ignored: "12abc" gives 12, "1,234" gives 1) or, when the line does not
// convert, the default:
//   - the default is converted to the variable's type first: toward zero for
//     integers (2.7 gives 2, -2.7 gives -2), clamped to the type's range, NaN
//     to 0; to the nearest float for code 8;
//   - an integer that does not fit the variable ("70000" for 16 bits, "-1"
//     for an unsigned one) does not convert; "inf" and "nan" do, for reals;
//   - code 0 takes the first character of the line, a blank included;
//   - code 1 (a text variable) shows the variable's text instead of the
//     default, ignores fallback and unit, and takes the line, cut to 39
//     characters at a character boundary, only when the line is not empty.
// A line is read whole, however long, so nothing of it is left for the next
// prompt; a carriage return before its end belongs to the line end, a last
// line without a line end is still a line, and a NUL byte ends its text. A
// number must end within the line's first 1023 characters: one that runs
// past them does not convert. At the end of input, or on a read error, the
// variable takes the default (a text stays as it is) without waiting. For a
// descriptor that cf cannot classify, writes the lines "cf ERROR" and
// "VIN ERROR" after "label [", reads nothing and leaves the variable alone.
void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit);

// How vin's variable got its value.
enum class Answer {
    typed,      // converted from the line read (for a text: the line, not empty)
    defaulted,  // the default, for a line that did not convert (an empty one: Enter); a text
                // kept; also where the descriptor cannot be classified and nothing is read
    at_end,     // the default without a line: the input had ended (or failed) at or before this prompt
};

// vin, and answer tells how the variable got its value: a dialogue that
// must not take defaults for values given learns it here. A last line
// without a line end is a line like any other.
void vin(const char* label, void* variable, const char* descriptor, double fallback, const char* unit,
         Answer& answer);

}  // namespace console
