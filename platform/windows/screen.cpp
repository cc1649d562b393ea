// The screen taken on a Windows console, its window left at the size the
// user gave it, and handed back at exit, at Ctrl-C, at Ctrl-Break and when
// the console window is closed.
//
// Colours and clearing go through the console's own calls rather than
// escape sequences: every console host obeys them (the classic console,
// Windows Terminal, wine), while a host may accept the virtual-terminal mode
// and still print the sequences as text, as wine does.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.hpp"

namespace platform {

namespace {

// A console attribute holds PC colour numbers as they are: the text's in
// its low four bits, the background's in the four above them.
static_assert(FOREGROUND_BLUE == 1 && FOREGROUND_GREEN == 2 && FOREGROUND_RED == 4 &&
              FOREGROUND_INTENSITY == 8);
static_assert(BACKGROUND_BLUE == 1 << 4 && BACKGROUND_INTENSITY == 8 << 4);
WORD attribute_of(const Colours& colours) {
    return static_cast<WORD>((colours.text & 0xF) | (colours.background & 0xF) << 4);
}

// The dialogue's colours as a console attribute, set when the screen is taken.
WORD dialogue = 0;

// What the console had before the screen was taken: set before the console
// handler that reads it is installed.
struct Found {
    HANDLE out;
    CONSOLE_SCREEN_BUFFER_INFO screen;  // attributes, buffer size, window
};
Found found;
LONG handed_back = 0;  // the first end hands back; the system's own end may follow a handler's

SHORT width_of(const SMALL_RECT& window) { return static_cast<SHORT>(window.Right - window.Left + 1); }
SHORT height_of(const SMALL_RECT& window) { return static_cast<SHORT>(window.Bottom - window.Top + 1); }

// Moves what the window shows up into the console's buffer, above the
// window, by line feeds on the window's last row: the window follows the
// cursor down, and where the buffer ends its top lines scroll away rather
// than those of the window. The console's window keeps its size.
void push_into_buffer(HANDLE out, const CONSOLE_SCREEN_BUFFER_INFO& screen) {
    const SMALL_RECT& w = screen.srWindow;
    if (!SetConsoleCursorPosition(out, COORD{0, w.Bottom})) return;
    const SHORT rows = height_of(w);
    char feeds[256];
    for (SHORT done = 0; done < rows;) {
        const DWORD n = static_cast<DWORD>(std::min<SHORT>(static_cast<SHORT>(rows - done), sizeof feeds));
        std::fill(feeds, feeds + n, '\n');
        DWORD written = 0;
        if (!WriteConsoleA(out, feeds, n, &written, nullptr) || written == 0) return;
        done = static_cast<SHORT>(done + written);
    }
}

// Fills `count` cells from `from` on, row after row, with blanks or with an
// attribute.
void fill(HANDLE out, COORD from, DWORD count, const WORD* attribute) {
    DWORD done = 0;
    if (attribute == nullptr) {
        FillConsoleOutputCharacterA(out, ' ', count, from, &done);
    } else {
        FillConsoleOutputAttribute(out, *attribute, count, from, &done);
    }
}

// The window blank in the dialogue's colours, the cursor at its top left.
void paint(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (!GetConsoleScreenBufferInfo(out, &screen)) return;
    SetConsoleTextAttribute(out, dialogue);
    const SMALL_RECT& w = screen.srWindow;
    for (SHORT row = w.Top; row <= w.Bottom; ++row) {
        fill(out, COORD{w.Left, row}, static_cast<DWORD>(width_of(w)), nullptr);
        fill(out, COORD{w.Left, row}, static_cast<DWORD>(width_of(w)), &dialogue);
    }
    SetConsoleCursorPosition(out, COORD{w.Left, w.Top});
}

// Console calls only: this also runs on the thread the system starts for a
// console event, while the program's own thread may be inside stdio.
void hand_back() {
    if (InterlockedExchange(&handed_back, 1) != 0) return;
    const WORD own = found.screen.wAttributes;
    SetConsoleTextAttribute(found.out, own);
    // The cells after the cursor to the end of the window take the console's
    // own colours again, so that what comes next stands on its background;
    // the dialogue above keeps its colours.
    CONSOLE_SCREEN_BUFFER_INFO now{};
    if (GetConsoleScreenBufferInfo(found.out, &now) && now.dwCursorPosition.Y <= now.srWindow.Bottom) {
        const DWORD count = static_cast<DWORD>(now.srWindow.Bottom - now.dwCursorPosition.Y + 1) *
                                static_cast<DWORD>(now.dwSize.X) -
                            static_cast<DWORD>(now.dwCursorPosition.X);
        fill(found.out, now.dwCursorPosition, count, &own);
    }
}

extern "C" void hand_back_at_exit() {
    // exit() runs this before it flushes the streams: what the program wrote
    // comes first, in the dialogue's colours.
    std::fflush(stdout);
    hand_back();
}

// Returning FALSE passes the event on to the system's handler, which ends the
// program as it would have without this one (Ctrl-Break, the closing of the
// window). Ctrl-C does not arrive here when the program was started with it
// ignored.
BOOL WINAPI hand_back_at_event(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
            // Ended by Ctrl-C, the program's status is 130 (128 + SIGINT),
            // as on a POSIX terminal, not whatever the system's handler
            // gives (0xC000013A on Windows, 0 under wine). The process ends
            // here and now: no exit handler runs on this thread, while the
            // program's own may hold a lock of stdio.
            hand_back();
            TerminateProcess(GetCurrentProcess(), 130);
            return TRUE;
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT: hand_back(); break;
        default: break;
    }
    return FALSE;
}

}  // namespace

bool take_screen(const Colours& colours) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    Found before{out, {}};
    if (!GetConsoleScreenBufferInfo(out, &before.screen)) return false;
    found = before;
    dialogue = attribute_of(colours);
    std::atexit(hand_back_at_exit);
    SetConsoleCtrlHandler(hand_back_at_event, TRUE);
    push_into_buffer(out, before.screen);
    paint(out);
    return true;
}

}  // namespace platform
