// The operating system, behind one small interface: what standard output is,
// the screen taken for a coloured dialogue and handed back at every end of
// the run, '.' as the decimal point whatever the locale, and whether
// everything written to standard output arrived.
//
// One implementation per system, chosen by the build: platform/posix/ for
// Linux and macOS (POSIX calls only), platform/windows/ for Windows 10 and
// later. Nothing here runs before main, and nothing of the terminal runs
// when standard output is a file or a pipe.
#pragma once

namespace platform {

// Whether standard output is a terminal a person looks at: a terminal device
// on POSIX, a console on Windows. A file, a pipe and the null device are not.
bool output_is_terminal();

// Whether the screen is to be coloured and cleared: standard output is a
// terminal that shows colours (on POSIX one whose TERM is set and not "dumb";
// on Windows any console) and NO_COLOR is unset or empty. The environment is
// read only when standard output is a terminal.
bool colour_wanted();

// How take_screen left the screen.
enum class Screen {
    plain,         // not taken: the dialogue writes its texts and nothing else
    by_sequences,  // taken; the caller colours and clears it with ECMA-48 sequences
    painted,       // taken, coloured (PC colour 14 on 2) and cleared by the system's own calls
};

// Takes the screen of standard output for a coloured dialogue. Notes first
// what it will hand back, then asks for a text area of 80 x 25: on POSIX with
// xterm's window request, written to standard output, after which the
// terminal takes the colour and clear sequences (by_sequences); on Windows by
// growing the console's buffer and window, never shrinking them, and it
// paints the window itself through the console's calls (painted). From then
// on the screen is handed back whenever the program ends: at exit, after
// standard output has been flushed so that everything written comes first;
// on POSIX at SIGINT, SIGTERM, SIGHUP and SIGQUIT, after which the program
// ends by that signal as it would have without the handler (status 130 for
// Ctrl-C); on Windows at Ctrl-C, Ctrl-Break and the closing of the console
// window, after which the system ends the program as usual. A signal the
// program was started with ignored (nohup, a background job) stays ignored.
// Handing back restores the terminal's own text attributes (SGR 0) without
// clearing, so what was written stays; on Windows it restores the console's
// attributes and size, and the cells after the cursor take the console's own
// colours again. Call at most once, when colour_wanted; gives plain, having
// changed nothing, when standard output has no screen to take.
Screen take_screen();

// While an object of this class lives, the calling thread formats and reads
// numbers with '.' as the decimal point and plain ASCII character classes
// (the "C" locale), whatever locale the program has chosen; the destructor
// puts back what was in force. Objects may nest. On POSIX this is the
// thread's own locale (uselocale); on Windows, whose C runtime has one locale
// for the whole process, the process's locale is switched only while it is
// not "C" already.
class CLocale {
public:
    CLocale();
    ~CLocale();
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    void* put_back_;  // what the destructor restores, in the platform's terms; null when nothing changed
};

// Flushes standard output and tells whether everything written to it since
// the start arrived. When something did not, reason receives the system's
// reason as a line without its end, or a null pointer when the system gives
// none; the text stays valid until the next call. On POSIX it is strerror's
// text ("No space left on device", "Broken pipe"); on Windows the system's
// message for its error code ("There is not enough space on the disk"). A
// reader that has gone is such a failure, found even when the write that
// failed was an earlier one. (On POSIX, when SIGPIPE was left at its
// default, the system has already ended the program at that write; only a
// caller that ignores SIGPIPE gets here.)
bool output_arrived(const char*& reason);

}  // namespace platform
