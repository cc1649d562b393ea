// The screen taken on a POSIX terminal: its size grown to 80 x 25 where it
// is smaller, what it showed moved into the scrollback, and everything handed
// back at exit, at the signals that end a program and on suspend, and taken
// again on continue. The terminal's modes, which the line editor changes, are
// handed back at the same moments, with the screen taken or not.
//
// The handlers call only async-signal-safe functions (write, ioctl and
// tcsetattr on the terminal, sigaction, sigprocmask, raise) and build what
// they write in fixed buffers of their own: no stdio, no allocation.
#include "platform/posix/screen.hpp"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/platform.hpp"
#include "platform/posix/modes.hpp"

namespace platform {

namespace {

// The text area the dialogue is laid out for.
constexpr unsigned short columns_needed = 80;
constexpr unsigned short rows_needed = 25;

constexpr char reset[] = "\x1b[0m";       // SGR 0: the terminal's own colours and attributes
constexpr char erase_below[] = "\x1b[J";  // ED 0: erase from the cursor to the end of the screen

// The longest colour sequence that is written again (take_screen).
constexpr std::size_t colours_max = 31;

// Bytes gathered for one write, in a fixed buffer: enough for the colours,
// the reset, the erase and a size request with two five-digit numbers.
struct Bytes {
    char text[96];
    std::size_t size;

    void add(const char* s, std::size_t n) {
        if (n > sizeof text - size) n = sizeof text - size;
        std::memcpy(text + size, s, n);
        size += n;
    }
    void add(const char* s) { add(s, std::strlen(s)); }
    void add(unsigned n) {
        char digits[10];
        std::size_t k = 0;
        do {
            digits[k++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (k > 0) add(&digits[--k], 1);
    }
};
static_assert(colours_max + sizeof "\x1b[0m\x1b[J\x1b[8;65535;65535t" < sizeof Bytes{}.text);

struct Size {
    unsigned short rows;
    unsigned short columns;
};

// The size of the terminal's text area; 0 x 0 when it tells none (not a
// terminal, or a pseudo-terminal that nobody gave a size).
Size size_now() {
    winsize w{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {0, 0};
    return {w.ws_row, w.ws_col};
}

// xterm's request for a text area of the given size.
void add_size_request(Bytes& b, Size s) {
    b.add("\x1b[8;");
    b.add(s.rows);
    b.add(";");
    b.add(s.columns);
    b.add("t");
}

// Adds the request that grows an area of size s to at least 80 x 25, each
// direction on its own; gives whether there is one. An area that tells no
// size gets none: its old size could not be asked back.
bool add_grow_request(Bytes& b, Size s) {
    if (s.rows == 0 || s.columns == 0) return false;
    if (s.rows >= rows_needed && s.columns >= columns_needed) return false;
    add_size_request(b, {s.rows > rows_needed ? s.rows : rows_needed,
                         s.columns > columns_needed ? s.columns : columns_needed});
    return true;
}

// What the handlers need, set before any of them is installed, except
// taken, which take_screen sets last, when the line editor may have
// installed them already. The size found and whether it was grown change in
// the continue handler only, while the suspend handler that would read them
// waits for it.
volatile sig_atomic_t taken = 0;          // whether take_screen took the screen
Bytes colours_again;                      // the dialogue's colours, written again on continue
volatile sig_atomic_t found_rows = 0;     // the size to ask back,
volatile sig_atomic_t found_columns = 0;  // as the terminal had it
volatile sig_atomic_t grown = 0;          // whether a grow request was written
volatile sig_atomic_t suspended = 0;      // handed back for a suspend, not yet taken again
struct sigaction suspend_action {};

void write_all(const char* text, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, text, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nothing better to do at the end than to try
        text += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The terminal's modes as found and, where the screen was taken, its own
// attributes, the rest of the screen erased in them, and the old size asked
// back where it was grown. Async-signal-safe.
void hand_back() {
    posix::put_back_modes();
    if (taken == 0) return;
    Bytes b{};
    b.add(reset);
    b.add(erase_below);
    if (grown != 0) {
        add_size_request(
            b, {static_cast<unsigned short>(found_rows), static_cast<unsigned short>(found_columns)});
    }
    write_all(b.text, b.size);
}

// Where the screen was taken: the dialogue's colours again and, after a
// suspend that handed the size back, the area grown again from the size it
// has now. The line editor, when it is reading, takes its own mode again
// itself. Async-signal-safe.
void take_again() {
    if (taken == 0) return;
    Bytes b = colours_again;
    if (suspended != 0) {
        const Size s = size_now();
        found_rows = s.rows;
        found_columns = s.columns;
        grown = add_grow_request(b, s) ? 1 : 0;
        suspended = 0;
    }
    write_all(b.text, b.size);
}

extern "C" void hand_back_at_exit() {
    // exit() runs this before it flushes the streams: what the program wrote
    // comes first, in the dialogue's colours.
    std::fflush(stdout);
    hand_back();
}

// Runs with the signal's disposition already back at its default
// (SA_RESETHAND), so raising it again ends the program by it.
extern "C" void hand_back_at_signal(int signal) {
    const int saved = errno;
    hand_back();
    raise(signal);
    errno = saved;
}

// Hands the terminal back and stops as SIGTSTP's default action does; once
// continued, takes SIGTSTP again. The line editor, when it is reading, has
// put the terminal in its own mode back already: libedit's handler runs
// first and passes the signal on to this one.
extern "C" void suspend_at_signal(int) {
    const int saved = errno;
    hand_back();
    suspended = 1;
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigset_t before;
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    raise(SIGTSTP);  // stops here, and returns once continued
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &suspend_action, nullptr);
    errno = saved;
}

extern "C" void continue_at_signal(int) {
    const int saved = errno;
    take_again();
    errno = saved;
}

// Installs handler for signal unless the program was started with it
// ignored: whoever did that meant the program to go on.
void catch_unless_ignored(int signal, const struct sigaction& action) {
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    sigaction(signal, &action, nullptr);
}

}  // namespace

const char* posix::screen_colours() { return colours_again.text; }

void posix::hand_back_at_every_end() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(hand_back_at_exit);
    struct sigaction end {};
    end.sa_handler = hand_back_at_signal;
    sigemptyset(&end.sa_mask);
    end.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) catch_unless_ignored(signal, end);
    suspend_action.sa_handler = suspend_at_signal;
    sigemptyset(&suspend_action.sa_mask);
    catch_unless_ignored(SIGTSTP, suspend_action);
    struct sigaction again {};
    again.sa_handler = continue_at_signal;
    sigemptyset(&again.sa_mask);
    catch_unless_ignored(SIGCONT, again);
}

Screen take_screen(const char* colours) {
    const std::size_t n = std::strlen(colours);
    if (n <= colours_max) colours_again.add(colours, n);
    colours_again.text[colours_again.size] = '\0';

    const Size s = size_now();
    found_rows = s.rows;
    found_columns = s.columns;
    Bytes grow{};
    grown = add_grow_request(grow, s) ? 1 : 0;
    taken = 1;
    posix::hand_back_at_every_end();

    if (s.rows > 0) {
        // Line feeds on the last row scroll every row of the screen, the
        // blank ones below the text too, into the scrollback, as it stood.
        std::printf("\x1b[%uH", static_cast<unsigned>(s.rows));
        for (unsigned row = 0; row < s.rows; ++row) std::putchar('\n');
    }
    std::fwrite(grow.text, 1, grow.size, stdout);
    return Screen::by_sequences;
}

}  // namespace platform
