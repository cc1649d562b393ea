// Lines typed at a terminal, read through libedit: its emacs key bindings in
// the user's character set, a history of the answers given in this run for
// each prompt, and keys read through the terminal session (session.hpp),
// which tells of a continue and a resize; the window is then drawn again
// whole, and the line with it. libedit catches no signal itself: the
// session's handlers hand the terminal back and restart what a signal
// interrupts. At every end of the program the terminal gets back the modes
// it was found in, not libedit's own. libedit's routines come through
// libedit.hpp; where the library cannot be loaded, the terminal is not
// read here and its lines are read as from any stream (read.cpp).
#include <histedit.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <initializer_list>

#include "cursor.hpp"
#include "history.hpp"
#include "libedit.hpp"
#include "platform/platform.hpp"
#include "record.hpp"
#include "screen.hpp"
#include "session.hpp"
#include "terminal_reader.hpp"

namespace platform {

namespace {

// Marks the start and the end of what the prompt holds for the terminal
// alone (the colour sequence), which takes no place on the line.
constexpr char invisible = '\1';
// The prompt as the editor shows it: the screen's colours, marked, and the
// caller's text. A longer text is written before the read instead.
constexpr std::size_t prompt_size = 2048;

const char* program_name = "";         // name_program's
const posix::Libedit* edit = nullptr;  // libedit's routines, once set_up has them
EditLine* editor = nullptr;
History* lines = nullptr;
char prompt_text[prompt_size];
const char* prompt_shown = "";  // the caller's text of the prompt being read
posix::Answers answers{};
std::size_t recall[posix::Answers::kept];

extern "C" char* editor_prompt(EditLine*) { return prompt_text; }

// The columns that the prompt and the line take, so many rows the repaint
// leaves for them; before_cursor receives those left of the cursor.
unsigned rows_of_line(std::size_t& before_cursor) {
    const posix::Size s = posix::window_size();
    const LineInfoW* li = edit->el_wline(editor);
    std::size_t width = posix::display_width(prompt_shown, std::strlen(prompt_shown));
    before_cursor = width;
    if (li != nullptr) {
        width += static_cast<std::size_t>(li->lastchar - li->buffer);
        before_cursor += static_cast<std::size_t>(li->cursor - li->buffer);
    }
    const std::size_t columns = s.columns > 0 ? s.columns : 80;
    return static_cast<unsigned>(width / columns + 1);
}

// The window whole again, then the prompt and the line below what the
// dialogue wrote. Where the screen is not taken, the line alone.
void redraw(posix::Repaint why) {
    if (posix::screen_is_taken()) {
        std::size_t before_cursor = 0;
        const unsigned rows = rows_of_line(before_cursor);
        posix::repaint(why, rows, before_cursor);
    }
    edit->el_set(editor, EL_REFRESH);
}

// Tells the session what stands right of the cursor, in the line's bytes,
// for a hand-back at a signal.
void publish_line_rest() {
    const LineInfoW* li = edit->el_wline(editor);
    if (li == nullptr) return;
    char bytes[posix::line_rest_max];
    std::size_t n = 0;
    std::mbstate_t state{};
    for (const wchar_t* p = li->cursor; p < li->lastchar; ++p) {
        char one[MB_LEN_MAX];
        const std::size_t k = std::wcrtomb(one, *p, &state);
        if (k == static_cast<std::size_t>(-1) || n + k > sizeof bytes) break;
        std::memcpy(bytes + n, one, k);
        n += k;
    }
    posix::set_line_rest(bytes, n);
}

// libedit's reader of keys: waits through the session, draws the window
// again after a continue or a resize, and reads one character of the
// locale's character set, byte by byte. Gives 1 with the character, 0 at the
// end of input, -1 on a read error.
extern "C" int read_key(EditLine*, wchar_t* key) {
    char bytes[MB_LEN_MAX];
    std::size_t have = 0;
    for (;;) {
        publish_line_rest();
        const posix::Events e = posix::wait_for_input();
        if (e.continued || e.resized) {
            edit->el_resize(editor);  // the window may have changed while the program was stopped, too
            redraw(e.continued ? posix::Repaint::continued : posix::Repaint::resized);
            continue;
        }
        const ssize_t n = posix::read_typed(bytes + have, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            *key = L'\0';
            return n == 0 ? 0 : -1;
        }
        ++have;
        std::mbstate_t state{};
        wchar_t c = L'\0';
        const std::size_t k = std::mbrtowc(&c, bytes, have, &state);
        if (k == static_cast<std::size_t>(-2) && have < sizeof bytes) continue;  // more bytes to come
        if (k == static_cast<std::size_t>(-1) || k == static_cast<std::size_t>(-2)) {
            // Not a character of the locale: what came before its last byte
            // goes, and that byte may begin the next one.
            bytes[0] = bytes[have - 1];
            have = have > 1 ? 1 : 0;
            if (have == 1 && std::mbrtowc(&c, bytes, 1, &state) == 1) {
                *key = c;
                return 1;
            }
            continue;
        }
        *key = c;
        return 1;
    }
}

// Ctrl-L: the window whole again, never the scrollback cleared.
extern "C" unsigned char repaint_key(EditLine*, int) {
    redraw(posix::Repaint::requested);
    return CC_NORM;
}

// Ctrl-D: on an empty line the end of input, and nothing written (the
// dialogue ends the prompt's line itself); elsewhere the character under
// the cursor goes.
extern "C" unsigned char end_or_delete_key(EditLine* e, int) {
    const LineInfoW* li = edit->el_wline(e);
    if (li->buffer == li->lastchar) return CC_EOF;
    if (li->cursor == li->lastchar) return CC_NORM;
    edit->el_cursor(e, 1);
    edit->el_deletestr(e, 1);
    return CC_REFRESH;
}

// The locale's character set for the editor: the user's, or UTF-8 where the
// environment names none (the C and POSIX locales know only ASCII, and every
// byte from 0x80 on would be lost). Numbers are still read and shown with
// '.', in the "C" locale that CLocale puts in force for them.
void take_the_users_character_set() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0) {
        if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "C");
    }
}

bool set_up() {
    // Without libedit the terminal is read as any stream, and nothing of
    // the editor is set up.
    edit = posix::libedit();
    if (edit == nullptr) return false;
    posix::keep_modes();       // before el_init, which sets libedit's own
    posix::install_session();  // the modes handed back, with the screen taken or not
    take_the_users_character_set();
    // libedit writes its own output (the prompt, the line as it is edited,
    // its cursor movements) through a stream of its own on the same
    // descriptor, which it also asks for the terminal's modes, so that it is
    // not recorded with the dialogue. Every handler restarts an interrupted
    // write, so none of its writes is lost to a signal.
    std::FILE* out = fdopen(STDOUT_FILENO, "w");
    if (out == nullptr) out = stdout;
    // A TERM that the database does not know makes el_init say so on its
    // error stream, in the middle of the dialogue; the editor then works as
    // on a dumb terminal, as the dialogue shows plain text there. So that
    // stream is the null device while el_init runs, and standard error after.
    std::FILE* quiet = std::fopen("/dev/null", "w");
    editor = edit->el_init(program_name, stdin, out, quiet != nullptr ? quiet : stderr);
    if (editor != nullptr) edit->el_set(editor, EL_SETFP, 2, stderr);
    if (quiet != nullptr) std::fclose(quiet);
    lines = edit->history_init();
    if (editor == nullptr || lines == nullptr) return false;
    HistEvent event;
    edit->history(lines, &event, H_SETSIZE, static_cast<int>(posix::Answers::kept));
    edit->el_set(editor, EL_EDITOR, "emacs");
    edit->el_set(editor, EL_HIST, edit->history, lines);
    edit->el_set(editor, EL_PROMPT_ESC, editor_prompt, invisible);
    edit->el_set(editor, EL_SIGNAL, 0);
    edit->el_set(editor, EL_GETCFN, read_key);
    // The keys people expect of a line, where a version of libedit may bind
    // them otherwise or the terminal's description may not name them:
    // Ctrl-W erases the word before the cursor (not a region between a mark
    // and the cursor), and the Delete, Home and End keys of the VT220 and
    // rxvt. Ctrl-D ends the input without writing "^D", and Ctrl-L draws the
    // window again in the dialogue's colours rather than clearing it.
    edit->el_set(editor, EL_BIND, "^W", "ed-delete-prev-word", nullptr);
    edit->el_set(editor, EL_BIND, "\x1b[3~", "ed-delete-next-char", nullptr);
    for (const char* home : {"\x1b[1~", "\x1b[7~"})
        edit->el_set(editor, EL_BIND, home, "ed-move-to-beg", nullptr);
    for (const char* end : {"\x1b[4~", "\x1b[8~"})
        edit->el_set(editor, EL_BIND, end, "ed-move-to-end", nullptr);
    edit->el_set(editor, EL_ADDFN, "circ-end-or-delete", "end the input, or delete a character",
                 end_or_delete_key);
    edit->el_set(editor, EL_BIND, "^D", "circ-end-or-delete", nullptr);
    if (posix::screen_is_taken()) {
        edit->el_set(editor, EL_ADDFN, "circ-repaint", "draw the window again", repaint_key);
        edit->el_set(editor, EL_BIND, "^L", "circ-repaint", nullptr);
    }
    return true;
}

// The prompt for the editor: the screen's colours, marked, and prompt; a
// prompt too long for it is written before the read instead.
void compose_prompt(const char* prompt) {
    const char* colours = posix::colour_sequence();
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
        prompt_shown = prompt;
    } else {
        std::fputs(prompt, stdout);
        prompt_shown = "";
    }
    prompt_text[at] = '\0';
}

// The history for a prompt: what was answered there last comes first.
void load_history(std::uint64_t key) {
    HistEvent event;
    edit->history(lines, &event, H_CLEAR);
    std::size_t n = 0;
    posix::recall_order(answers, key, recall, n);
    for (std::size_t i = 0; i < n; ++i) {
        const posix::Answers::Answer& a = answers.answers[recall[i]];
        char line[posix::Answers::line_max + 2];
        std::memcpy(line, a.text, a.size);
        // The history keeps a line with its line end, which the editor takes
        // off again when it brings the line back.
        line[a.size] = '\n';
        line[a.size + 1] = '\0';
        edit->history(lines, &event, H_ENTER, line);
    }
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
    if (n == 1) edit->el_push(editor, c);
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
    if (posix::typed_kept()) return false;  // keys that came with an answer of the terminal come first
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) == 1 && (in.revents & POLLIN) != 0 && nothing_waiting()) return take_waiting(false);
    if (!nothing_waiting()) return false;
    edit->el_set(editor, EL_PREP_TERM, 1);
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting != 1 || !take_waiting(true)) return false;
    edit->el_set(editor, EL_PREP_TERM, 0);
    return true;
}

}  // namespace

void name_program(const char* name) { program_name = name; }

bool posix::terminal_is_read() {
    static const bool read = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1 && set_up();
    return read;
}

Read posix::read_terminal_line(const char* prompt, char* text, std::size_t room, std::size_t& length) {
    text[0] = '\0';
    length = 0;
    if (ends_before_the_read()) {
        posix::prompt_at_the_end(prompt);
        return Read::ended;
    }
    const std::uint64_t key = posix::prompt_key(prompt);
    load_history(key);
    compose_prompt(prompt);
    std::fflush(stdout);
    int count = 0;
    posix::set_reading(true);
    const char* line = edit->el_gets(editor, &count);
    posix::set_reading(false);
    if (line == nullptr || count <= 0) {
        // The editor showed the prompt: its line is ended.
        posix::record_written(prompt_shown, std::strlen(prompt_shown));
        std::fputs("\n", stdout);
        std::fflush(stdout);
        return Read::ended;
    }
    std::size_t n = static_cast<std::size_t>(count);
    if (line[n - 1] == '\n') --n;
    posix::remember(answers, key, line, n);
    // What the editor showed, for the window drawn again later.
    posix::record_written(prompt_shown, std::strlen(prompt_shown));
    posix::record_written(line, n);
    posix::record_written("\n", 1);
    const std::size_t kept = n < room - 1 ? n : room - 1;
    std::memcpy(text, line, kept);
    text[kept] = '\0';
    length = n;
    return Read::line;
}

}  // namespace platform
