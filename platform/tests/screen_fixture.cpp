// Takes the screen whatever standard output is, writes circxy's last prompt,
// which has no line end, and ends as its argument says:
//   exit               returns from main with status 1, as circxy does after
//                      its no-circle message;
//   INT, TERM or HUP   raises that signal, the prompt flushed first as the
//                      dialogue flushes it; when the signal is ignored the
//                      fixture goes on, writes "went on" and returns 0.
#include <signal.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

int main(int argc, char** argv) {
    const char* end = argc > 1 ? argv[1] : "exit";
    platform::take_screen();
    std::fputs("point 3 - y [4.121] ? ", stdout);
    if (std::strcmp(end, "exit") == 0) return 1;
    const int signal = std::strcmp(end, "INT") == 0 ? SIGINT : std::strcmp(end, "TERM") == 0 ? SIGTERM : SIGHUP;
    std::fflush(stdout);
    raise(signal);
    std::fputs("went on", stdout);
    return 0;
}
