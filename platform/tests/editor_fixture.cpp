// Reads lines through the line editor, standard input and output being a
// terminal, and reports each on standard error: "line 'TEXT' LENGTH", or
// "end" where read_line gives false; "not editable" when the editor is not
// used. The argument is the number of reads; the text has room for 8
// characters and the zero byte. With a second argument, "ended", a last
// line tells whether the platform took the input for ended after them:
// "input ended" or "input goes on".
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.hpp"

int main(int argc, char** argv) {
    const int reads = argc > 1 ? std::atoi(argv[1]) : 1;
    if (!platform::input_is_editable()) {
        std::fputs("not editable\n", stderr);
        return 1;
    }
    for (int i = 0; i < reads; ++i) {
        char text[9];
        std::size_t length = 0;
        if (platform::read_line("? ", text, sizeof text, length)) {
            std::fprintf(stderr, "line '%s' %zu\n", text, length);
        } else {
            std::fputs("end\n", stderr);
        }
    }
    if (argc > 2 && std::strcmp(argv[2], "ended") == 0)
        std::fputs(platform::input_ended() ? "input ended\n" : "input goes on\n", stderr);
    return 0;
}
