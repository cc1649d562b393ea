// The screen taken on a Windows console, and handed back at exit, at Ctrl-C,
// at Ctrl-Break and when the console window is closed.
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

constexpr SHORT columns = 80;
constexpr SHORT rows = 25;
// The dialogue's colours as a console attribute: PC colour 14 (bright
// yellow) on PC colour 2 (green), as the ECMA-48 sequences of
// console/src/scrinit.cpp give them on a terminal.
constexpr WORD dialogue = BACKGROUND_GREEN | FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY;

// What the console had before the screen was taken.
struct Found {
    HANDLE out;
    CONSOLE_SCREEN_BUFFER_INFO screen;  // attributes, buffer size, window
    bool resized;
};
Found found;
LONG handed_back = 0;  // the first end hands back; the system's own end may follow a handler's

SHORT width_of(const SMALL_RECT& window) { return static_cast<SHORT>(window.Right - window.Left + 1); }
SHORT height_of(const SMALL_RECT& window) { return static_cast<SHORT>(window.Bottom - window.Top + 1); }

// A window of the given size at the place of `at`, moved as little as it
// takes to lie inside a buffer of the given size.
SMALL_RECT window_of(SHORT width, SHORT height, const SMALL_RECT& at, COORD buffer) {
    const SHORT left = std::max<SHORT>(0, std::min<SHORT>(at.Left, static_cast<SHORT>(buffer.X - width)));
    const SHORT top = std::max<SHORT>(0, std::min<SHORT>(at.Top, static_cast<SHORT>(buffer.Y - height)));
    return SMALL_RECT{left, top, static_cast<SHORT>(left + width - 1), static_cast<SHORT>(top + height - 1)};
}

// Grows the buffer and the window to at least 80 x 25 (as far as the screen
// allows); a larger console stays as it is. Gives whether anything changed.
bool grow(HANDLE out, const CONSOLE_SCREEN_BUFFER_INFO& screen) {
    const SHORT width = width_of(screen.srWindow);
    const SHORT height = height_of(screen.srWindow);
    if (width >= columns && height >= rows) return false;
    const COORD largest = GetLargestConsoleWindowSize(out);
    const SHORT new_width = std::max(width, std::min(columns, largest.X));
    const SHORT new_height = std::max(height, std::min(rows, largest.Y));
    const COORD buffer{std::max(screen.dwSize.X, new_width), std::max(screen.dwSize.Y, new_height)};
    if (!SetConsoleScreenBufferSize(out, buffer)) return false;
    const SMALL_RECT window = window_of(new_width, new_height, screen.srWindow, buffer);
    SetConsoleWindowInfo(out, TRUE, &window);
    return true;
}

// The old window size where the window is now, the cursor kept in view so
// that what the run wrote stays visible, then the old buffer size.
void shrink_back(HANDLE out, const CONSOLE_SCREEN_BUFFER_INFO& old) {
    CONSOLE_SCREEN_BUFFER_INFO now{};
    if (!GetConsoleScreenBufferInfo(out, &now)) return;
    SMALL_RECT at = now.srWindow;
    const SHORT height = height_of(old.srWindow);
    if (now.dwCursorPosition.Y >= at.Top + height)
        at.Top = static_cast<SHORT>(now.dwCursorPosition.Y - height + 1);
    const SMALL_RECT window = window_of(width_of(old.srWindow), height, at, now.dwSize);
    SetConsoleWindowInfo(out, TRUE, &window);
    SetConsoleScreenBufferSize(out, old.dwSize);  // refused when the text no longer fits: then it stays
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
    if (found.resized) shrink_back(found.out, found.screen);
}

extern "C" void hand_back_at_exit() {
    // exit() runs this before it flushes the streams: what the program wrote
    // comes first, in the dialogue's colours.
    std::fflush(stdout);
    hand_back();
}

// Returning FALSE passes the event on to the system's handler, which ends the
// program as it would have without this one. Ctrl-C does not arrive here when
// the program was started with it ignored.
BOOL WINAPI hand_back_at_event(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
        case CTRL_CLOSE_EVENT: hand_back(); break;
        default: break;
    }
    return FALSE;
}

}  // namespace

Screen take_screen(const char*) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    Found before{out, {}, false};
    if (!GetConsoleScreenBufferInfo(out, &before.screen)) return Screen::plain;
    found = before;
    std::atexit(hand_back_at_exit);
    SetConsoleCtrlHandler(hand_back_at_event, TRUE);
    found.resized = grow(out, before.screen);
    paint(out);
    return Screen::painted;
}

}  // namespace platform
