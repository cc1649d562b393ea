// Takes the screen whatever standard output is, writes circxy's last prompt,
// which has no line end, and ends as its argument says:
//   exit                   returns from main with status 1, as circxy does
//                          after its no-circle message;
//   INT, TERM, HUP, QUIT   raises that signal, the prompt flushed first as
//                          the dialogue flushes it; when the signal is
//                          ignored the fixture goes on, writes "went on" and
//                          returns 0;
//   TSTP                   raises SIGTSTP, as Ctrl-Z does, and once continued
//                          (or at once, when it is ignored) writes "went on"
//                          and returns 0.
// The dialogue's colours are handed to the screen as PC colours 14 on 2,
// bright yellow on green.
#include <signal.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.hpp"

namespace {

struct End {
    const char* name;
    int signal;
};
constexpr End ends[] = {
    {"INT", SIGINT}, {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"QUIT", SIGQUIT}, {"TSTP", SIGTSTP}};

}  // namespace

int main(int argc, char** argv) {
    const char* end = argc > 1 ? argv[1] : "exit";
    platform::take_screen({14, 2});
    std::fputs("point 3 - y [4.121] ? ", stdout);
    if (std::strcmp(end, "exit") == 0) return 1;
    int signal = SIGHUP;
    for (const End& e : ends) {
        if (std::strcmp(end, e.name) == 0) signal = e.signal;
    }
    std::fflush(stdout);
    raise(signal);
    std::fputs("went on", stdout);
    return 0;
}
