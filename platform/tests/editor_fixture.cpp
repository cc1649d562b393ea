// Reads lines of standard input through read_line, standard input and
// output being a terminal, and reports each on standard error as read_line
// found it: "line 'TEXT' LENGTH", "last line 'TEXT' LENGTH" (the input ended
// after it), or "end"; "not a terminal" when standard input or output is
// none. The argument is the number of reads; the text has room for 8
// characters and the zero byte.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.hpp"

int main(int argc, char** argv) {
    const int reads = argc > 1 ? std::atoi(argv[1]) : 1;
    if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) {
        std::fputs("not a terminal\n", stderr);
        return 1;
    }
    for (int i = 0; i < reads; ++i) {
        char text[9];
        std::size_t length = 0;
        switch (platform::read_line(stdin, stdout, "? ", text, sizeof text, length)) {
            case platform::Read::line: std::fprintf(stderr, "line '%s' %zu\n", text, length); break;
            case platform::Read::last_line: std::fprintf(stderr, "last line '%s' %zu\n", text, length); break;
            case platform::Read::ended: std::fputs("end\n", stderr); break;
        }
    }
    return 0;
}
