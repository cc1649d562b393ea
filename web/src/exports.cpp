// What the page's JavaScript calls: it writes the fields' texts into the
// input area, each ended by a line end, and asks for an answer, which comes
// back as lines of text (page.js reads them):
//   F t SHOWN   a field read as the value SHOWN (t: typed, d: the default)
//   R LINE      a result line as the program prints it, or its message
//   X VALUE     an exact value (17 significant digits), when there is a circle
#include <cstdio>
#include <cstring>

#include "page.hpp"

namespace {

char input[8192];
char output[8192];

std::size_t put(std::size_t at, const char* text) {
    const std::size_t n = std::strlen(text);
    if (at + n + 1 >= sizeof output) return at;
    std::memcpy(output + at, text, n + 1);
    return at + n;
}

}  // namespace

extern "C" {

// The input area and its size, for the page's fields.
char* page_input() { return input; }
int page_input_room() { return static_cast<int>(sizeof input); }

// The answer of calculator 0 (circxy) or 1 (circlen) for the fields in the
// input area; a field missing from it is empty.
const char* page_answer(int which) {
    const page::Calculator calculator = which == 0 ? page::Calculator::circxy : page::Calculator::circlen;
    const char* text[page::most_fields];
    input[sizeof input - 1] = '\0';
    char* p = input;
    static char empty[] = "";
    for (int i = 0; i < page::fields(calculator); ++i) {
        char* end = std::strchr(p, '\n');
        text[i] = end != nullptr ? p : empty;
        if (end != nullptr) {
            *end = '\0';
            p = end + 1;
        }
    }
    static page::Answer a;
    page::answer(calculator, text, a);
    std::size_t at = 0;
    for (int i = 0; i < a.fields; ++i) {
        at = put(at, a.reading[i].typed ? "F t " : "F d ");
        at = put(at, a.reading[i].shown);
        at = put(at, "\n");
    }
    for (int i = 0; i < a.lines; ++i) {
        at = put(at, "R ");
        at = put(at, a.line[i]);
        at = put(at, "\n");
    }
    for (int i = 0; i < a.exacts; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "X %.17g\n", a.exact[i]);
        at = put(at, number);
    }
    return output;
}
}
