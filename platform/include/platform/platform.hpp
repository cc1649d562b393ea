// The operating system, behind one small interface: what standard output is,
// the screen taken for a coloured dialogue and handed back at every end of
// the run, a line read from whatever the input is (a terminal through the
// system's line editor, a file, a pipe) with the only record of its end, '.'
// as the decimal point whatever the locale, and whether everything written
// to standard output arrived.
//
// One implementation per system, chosen by the build: platform/posix/ for
// Linux and macOS (POSIX calls, the terminfo library and libedit),
// platform/windows/ for Windows 10 and later. Nothing here runs before main,
// and nothing of the terminal runs when standard output is a file or a pipe.
#pragma once

#include <cstddef>
#include <cstdio>

namespace platform {

// Whether standard output is a terminal a person looks at: a terminal device
// on POSIX, a console on Windows. A file, a pipe and the null device are not.
bool output_is_terminal();

// Whether the screen is to be coloured and cleared: standard output is a
// terminal that shows at least 8 colours and NO_COLOR is unset or empty. On
// POSIX the terminal's description says so: the terminfo entry that TERM
// names has a "colors" capability of 8 or more (not so for dumb, vt100,
// xterm-mono, nor for a TERM unset, empty or unknown to the database, nor
// where the terminfo library cannot be loaded); on Windows every console
// does. The environment and the terminal database are read only when
// standard output is a terminal, and nothing is written.
bool colour_wanted();

// The dialogue's colours, which the caller chooses, as PC colour numbers 0
// to 15 (8 bright, 4 red, 2 green, 1 blue): the platform writes them on a
// terminal as the ECMA-48 SGR sequence of the same colours, and paints a
// Windows console in them through the system's own calls.
struct Colours {
    unsigned char text;
    unsigned char background;
};

// Takes the screen of standard output for a coloured dialogue, colours it
// and clears it, the cursor top left, never changing the window's size: the
// dialogue is laid out for 80 x 25, and a smaller window wraps and scrolls it
// (asking for a size the user did not choose, and asking the old one back,
// both make a terminal cut the longer rows).
//   - on POSIX it moves what the window shows into the terminal's
//     scrollback (the cursor to the last row, as the terminal tells its size
//     with TIOCGWINSZ, and a line feed for every row, so that the clear that
//     follows loses nothing), writes the colours' SGR sequence and the clear
//     (CSI 2 J, CSI H), and from then on records what standard output is
//     given (a bounded record of its text, without control sequences), in a
//     stream of the platform's whose writes go on after a signal interrupts
//     them or Ctrl-S holds them up. The colours are written again wherever
//     the dialogue gets the terminal back: in front of every prompt read on
//     the terminal (read_line), and on continue after a suspend;
//   - on Windows it moves what the window shows up into the console's buffer
//     the same way, by line feeds on the window's last row, and paints the
//     window itself through the console's calls.
//
// From then on the screen is handed back whenever the program ends: at exit,
// after standard output has been flushed so that everything written comes
// first; on POSIX at SIGINT, SIGTERM, SIGHUP and SIGQUIT, after which the
// program ends by that signal as it would have without the handler (status
// 130 for Ctrl-C); on Windows at Ctrl-C, after which the program ends with
// status 130 as on POSIX, and at Ctrl-Break and the closing of the console
// window, after which the system ends the program as usual. Handing
// back restores the terminal's own text attributes (SGR 0), then erases from
// the cursor to the end of the screen in them (CSI J), so that the dialogue
// stays visible above and what comes after it stands on the terminal's own
// background; while a line is being edited the cursor first passes what
// stands right of it, so that nothing typed is erased. On Windows it
// restores the console's attributes, and the cells after the cursor take the
// console's own colours again. On POSIX the screen is also handed back on
// suspend (SIGTSTP, Ctrl-Z), after which the program stops as it would have;
// on continue (SIGCONT) colours is written again and, while the line editor
// reads, the window is drawn again whole (read_line). A signal the program
// was started with ignored stays ignored. The handlers write only bytes built
// in advance or in fixed buffers, with write(2), and every one of them is
// installed with SA_RESTART, so that no write is cut short by it. Call at
// most once, when colour_wanted. Gives whether the screen was taken; false,
// having changed nothing, when standard output has no screen to take (a
// Windows program whose output is no console).
bool take_screen(const Colours& colours);

// Gives the program's name to the system's line editor, which names its
// settings by it (on POSIX libedit's el_init; nothing on Windows, nor in a
// POSIX build without libedit). name is kept, not copied. Call it before the
// first read_line; without it the editor has an empty name.
void name_program(const char* name);

// What read_line found.
enum class Read {
    line,       // a line, ended by its line end
    last_line,  // a line without a line end, and after it the end of input
    ended,      // no line: the input had ended, or a read failed
};

// Reads one line from in, whatever in is, and tells whether the input ended.
// The line, without its line end, goes to text: its first room - 1 bytes and
// a zero byte; length receives the line's whole length, which may be more
// (the rest is read and dropped). room is at least 1.
//
// Where in is standard input and, on POSIX, standard input and standard
// output are both terminals, prompt (a text without a line end) is shown in
// front of the line, in the screen's colours when take_screen coloured it,
// and the line is typed at the terminal:
//   - through libedit, in its emacs key bindings, where the build has it and
//     the library can be loaded. It works in the character set that the
//     locale names (LC_ALL, LC_CTYPE, LANG; UTF-8 where they name none, as in
//     the C locale), shows every character typed and hands the whole line on
//     in that set. The keys: Left, Right, Home and End (Ctrl-A, Ctrl-E) move,
//     Backspace and Delete erase a character, Ctrl-W the word before the
//     cursor, Ctrl-K the rest of the line, Ctrl-U the whole line; Up and Down
//     go through the answers given before in this run, first the one given
//     last at the same prompt (the same text of prompt), then the others,
//     newest first; empty answers are not kept, nor the same answer twice in
//     a row. Ctrl-D on an empty line ends the input and writes no "^D"; a
//     Ctrl-D typed before the read ends the input too, and so does one that
//     comes as the editor starts to read;
//   - elsewhere in the terminal's own line discipline: Backspace, Ctrl-U,
//     Ctrl-W and Ctrl-D as stty names them, every byte passed as typed. Ctrl-D
//     after text, then Ctrl-D again, gives that text as the last line.
// Where the screen was taken, after fg (what the window showed going into
// the scrollback first), a change of the window's size and (with libedit)
// Ctrl-L the window is drawn again whole: every row in the dialogue's
// colours, as much of what the dialogue wrote as fits, and the prompt (with
// libedit, and what was typed) on the cursor's row; the scrollback is never
// erased. Lines typed or pasted ahead are read one at a time, each by its
// own call. At the end of input the prompt's line is ended. Signals reach
// the program's handlers (take_screen) while the line is read; a signal the
// program was started with ignored stays ignored, and the line goes on. The
// terminal's modes as they were before the first read (termios: what stty
// shows) are put back at every end of the program and on suspend, where the
// screen is handed back (take_screen), whether the screen was taken or not,
// and the reader's own are taken again on continue.
//
// Everywhere else (a file, a pipe, a stream other than standard input, and
// on Windows the console, which edits a line itself before the program reads
// it: arrows, F7 for earlier lines) prompt is written to out and out is
// flushed, then the line is read from the stream: a carriage return just
// before the line end (or the end of input) belongs to the line end.
//
// This call keeps the end of standard input: once a read of it gave
// last_line or ended, every later one gives ended at once, without waiting,
// after writing its prompt (on a terminal, and its line end, so that each
// question and its default still show, each on a line of its own). Another
// stream's end is kept by the stream itself (its end-of-file and error
// indicators): from then on it gives ended at once, whatever the stream would
// do on another read (a terminal offers more after Ctrl-D). On POSIX the
// first read of a terminal sets its reader up; nothing of it runs for files
// and pipes.
Read read_line(std::FILE* in, std::FILE* out, const char* prompt, char* text, std::size_t room,
               std::size_t& length);

// While an object of this class lives, the calling thread formats and reads
// numbers with '.' as the decimal point and plain ASCII character classes
// (the "C" locale), whatever locale the program has chosen; the destructor
// puts back what was in force. Objects may nest. On POSIX this is the
// thread's own locale (uselocale), switched only when the thread does not
// use "C" already (a program that never chose a locale changes nothing;
// ours choose the user's character classes for the line editor on a
// terminal, and there it switches); on Windows, whose C runtime has one locale for the whole
// process, the process's locale is switched only while it is not "C"
// already.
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

// Files written whole or not at all (platform/posix/files.cpp,
// platform/windows/files.cpp): a new file is written beside the one it is
// to become, made durable, and put in its place in one step.
namespace platform {

// Where a file named path is to be written, checked before anything is
// asked: place receives the file that is to be replaced, path itself or, for
// a symbolic link, the file it leads to (followed through every link, as an
// editor writes through one; a link that leads nowhere gives the name it
// leads to, which is then created; on Windows the file's full name as the
// system finds it, and a link to nowhere is refused with the system's
// reason), cut to room bytes. Gives false with reason (as below) when that
// file cannot be replaced: it is a directory ("Is a directory"), or it may
// not be written by the user, by its permissions ("Permission denied"), for
// root too: a write-protected file is kept until the user lifts the
// protection; or the chain of links is too long or place has no room.
// Whether its folder takes a new file is for create_new_file to find.
bool file_place(const char* path, char* place, std::size_t room, const char*& reason);

// Gives file, created by create_new_file, the permission bits of the file
// like and, where the user may, its owner and group, so that a file put in
// its place keeps them. Nothing when like does not exist.
void keep_attributes(std::FILE* file, const char* like);

// Creates the file path, which must not exist yet, and opens it for writing
// in binary. Gives the stream, or null with reason, the system's reason as a
// line without its end ("No such file or directory"), valid until the next
// call of these routines; exists is then whether a file of that name was
// there already, so that the caller may try another name.
//
// From the moment the file is created until replace_file has put it in its
// place or remove_new_file has removed it, the end of the program by the
// user removes it first: on POSIX SIGINT, SIGTERM and SIGHUP (unlink(2) in
// the handler, which then lets the signal do what it would have done, the
// program's own handlers included; the signals are held back while the
// file is created and its name kept, so that none comes between); on
// Windows Ctrl-C, Ctrl-Break and the console window closed (DeleteFile in a
// console handler, the file open to deletion meanwhile). One such file at a
// time; its name is copied (up to 4096 bytes).
std::FILE* create_new_file(const char* path, bool& exists, const char*& reason);

// Removes the file path made by create_new_file (closed by then), and its
// guard with it.
void remove_new_file(const char* path);

// Flushes file, has the system write it to its device and closes it, in
// every case. Gives whether all of it was written (when not: reason, as
// above).
bool close_durably(std::FILE* file, const char*& reason);

// Puts the file from in the place of the file to, replacing one that is
// there, in one step: a reader of to sees the old file or the new one, never
// a mixture. Gives false with reason when it could not (from is then still
// there).
bool replace_file(const char* from, const char* to, const char*& reason);

}  // namespace platform

// Reading a file or standard input in large pieces, for files of point sets
// (platform/posix/pieces.cpp, platform/windows/pieces.cpp).
namespace platform {

// What read_piece found.
enum class Piece { data, end, failed };

// Reads what file has to give now, up to room bytes, into buffer, straight
// from the system (file's own buffer is not used: read nothing else of it
// through stdio): waits only while nothing has come, so that a pipe's writer
// gets its answers before the reader waits for more. Gives data with got
// bytes (at least 1), end at the end of the file, or failed with reason, the
// system's reason as a line without its end, valid until the next call.
// Bytes come as they are: on Windows the file is read in binary mode, except
// from a console.
Piece read_piece(std::FILE* file, char* buffer, std::size_t room, std::size_t& got, const char*& reason);

}  // namespace platform
