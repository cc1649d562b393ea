// The console handler that removes a file being written
// (platform/windows/files.cpp), reached by its test as the system calls it.
#pragma once

#include <windows.h>

namespace platform::windows {

// Set by create_new_file; for Ctrl-C, Ctrl-Break and the console window
// closed removes the file then being written, and passes the event on.
BOOL WINAPI remove_at_event(DWORD event);

}  // namespace platform::windows
