// Lines typed at a terminal, read through libedit: its emacs key bindings,
// a history of the lines read in this run, and its signal handling, which
// puts the terminal back in its own mode before a signal reaches the
// program's handlers and shows the line again after a continue or a resize.
// At every end of the program the terminal gets back the modes it was found
// in, not libedit's own (modes.hpp).
#include <histedit.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/platform.hpp"
#include "platform/posix/modes.hpp"
#include "platform/posix/screen.hpp"

namespace platform {

namespace {

// Marks the start and the end of what the prompt holds for the terminal
// alone (the colour sequence), which takes no place on the line.
constexpr char invisible = '\1';
// The prompt as the editor shows it: the screen's colours, marked, and the
// caller's text. A longer text is written before the read instead.
constexpr std::size_t prompt_size = 2048;
// Lines kept for Up and Down; far more than a dialogue asks.
constexpr int history_size = 100;

EditLine* editor = nullptr;
History* lines = nullptr;
bool ended = false;  // the input has ended, or the editor failed: every later read gives false
char prompt_text[prompt_size];
// The signals that libedit catches while it reads and that the program was
// started with ignored. libedit catches them all the same, and a read it
// interrupts for one that is then ignored ends the input; so they are
// blocked while it reads, and dropped when it has put back their SIG_IGN.
sigset_t ignored_at_start;

extern "C" char* editor_prompt(EditLine*) { return prompt_text; }

bool set_up() {
    posix::keep_modes();              // before el_init, which sets libedit's own
    posix::hand_back_at_every_end();  // the modes, with the screen taken or not
    // A TERM that the database does not know makes el_init say so on its
    // error stream, in the middle of the dialogue; the editor then works as
    // on a dumb terminal, as the dialogue shows plain text there. So that
    // stream is the null device while el_init runs, and standard error after.
    std::FILE* quiet = std::fopen("/dev/null", "w");
    editor = el_init("circ", stdin, stdout, quiet != nullptr ? quiet : stderr);
    if (editor != nullptr) el_set(editor, EL_SETFP, 2, stderr);
    if (quiet != nullptr) std::fclose(quiet);
    lines = history_init();
    if (editor == nullptr || lines == nullptr) return false;
    sigemptyset(&ignored_at_start);
    for (int signal : {SIGINT, SIGTSTP, SIGQUIT, SIGHUP, SIGTERM, SIGCONT, SIGWINCH}) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN)
            sigaddset(&ignored_at_start, signal);
    }
    HistEvent event;
    history(lines, &event, H_SETSIZE, history_size);
    history(lines, &event, H_SETUNIQUE, 1);  // the same answer twice in a row is kept once
    el_set(editor, EL_EDITOR, "emacs");
    el_set(editor, EL_HIST, history, lines);
    el_set(editor, EL_PROMPT_ESC, editor_prompt, invisible);
    el_set(editor, EL_SIGNAL, 1);
    // The keys people expect of a line, where a version of libedit may bind
    // them otherwise or the terminal's description may not name them:
    // Ctrl-W erases the word before the cursor (not a region between a mark
    // and the cursor), and the Delete, Home and End keys of the VT220 and
    // rxvt.
    el_set(editor, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
    el_set(editor, EL_BIND, "\x1b[3~", "ed-delete-next-char", nullptr);
    for (const char* home : {"\x1b[1~", "\x1b[7~"}) el_set(editor, EL_BIND, home, "ed-move-to-beg", nullptr);
    for (const char* end : {"\x1b[4~", "\x1b[8~"}) el_set(editor, EL_BIND, end, "ed-move-to-end", nullptr);
    return true;
}

// The prompt for the editor: the screen's colours, marked, and prompt; a
// prompt too long for it is written before the read instead.
void compose_prompt(const char* prompt) {
    const char* colours = posix::screen_colours();
    const std::size_t c = std::strlen(colours);
    const std::size_t p = std::strlen(prompt);
    std::size_t at = 0;
    if (c > 0) {
        prompt_text[at++] = invisible;
        std::memcpy(prompt_text + at, colours, c);
        at += c;
        prompt_text[at++] = invisible;
    }
    const bool fits = at + p < prompt_size;
    if (fits) {
        std::memcpy(prompt_text + at, prompt, p);
        at += p;
    } else {
        std::fputs(prompt, stdout);
    }
    prompt_text[at] = '\0';
}

// Whether standard input has nothing waiting, as FIONREAD counts it: in the
// terminal's usual mode, no whole line; in the editor's, no character.
bool nothing_waiting() {
    int waiting = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0;
}

// Reads what waits on standard input, the end or a character, and gives
// whether it is the end: a read of nothing or, where nul_ends, a NUL. A
// character goes to the editor, which reads it first.
bool take_waiting(bool nul_ends) {
    char c[2] = {};
    const ssize_t n = read(STDIN_FILENO, c, 1);
    if (n == 0 || (n == 1 && nul_ends && c[0] == '\0')) return true;
    if (n == 1) el_push(editor, c);
    return false;
}

// Whether the input ends before anything else is typed, and otherwise the
// terminal in the editor's mode for the read that follows.
//
// An end of input (Ctrl-D, or the one that script(1) sends when its own
// input ends) that waits in the terminal's usual mode is a line with no
// characters, which only a read takes. libedit changes the mode first when
// no whole line waits, and the change turns that end into a NUL character,
// which it takes for Ctrl-@: the end would be lost, and the read would wait
// for ever. So an end already waiting is read here, in the usual mode; then
// the mode is changed here, and an end that came in between the two is now a
// lone NUL waiting, which ends the input too. One that comes after the
// change arrives as the Ctrl-D character itself, which the editor takes.
// Lines typed ahead are left to libedit, which reads them in the usual mode.
bool ends_before_the_read() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) == 1 && (in.revents & POLLIN) != 0 && nothing_waiting()) return take_waiting(false);
    if (!nothing_waiting()) return false;
    el_set(editor, EL_PREP_TERM, 1);
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting != 1 || !take_waiting(true)) return false;
    el_set(editor, EL_PREP_TERM, 0);
    return true;
}

}  // namespace

bool input_is_editable() {
    static const bool editable = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1 && set_up();
    return editable;
}

bool read_line(const char* prompt, char* text, std::size_t room, std::size_t& length) {
    text[0] = '\0';
    length = 0;
    if (ended || !input_is_editable()) {
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        return false;
    }
    if (ends_before_the_read()) {
        ended = true;
        std::fputs(prompt, stdout);
        std::fflush(stdout);
        return false;
    }
    compose_prompt(prompt);
    std::fflush(stdout);
    int count = 0;
    sigset_t before;
    sigprocmask(SIG_BLOCK, &ignored_at_start, &before);
    const char* line = el_gets(editor, &count);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (line == nullptr || count <= 0) {
        ended = true;
        return false;
    }
    // The history keeps the line with its line end, which the editor takes
    // off again when it brings the line back.
    std::size_t n = static_cast<std::size_t>(count);
    if (n > 1) {
        HistEvent event;
        history(lines, &event, H_ENTER, line);
    }
    if (line[n - 1] == '\n') --n;
    const std::size_t kept = n < room - 1 ? n : room - 1;
    std::memcpy(text, line, kept);
    text[kept] = '\0';
    length = n;
    return true;
}

}  // namespace platform
