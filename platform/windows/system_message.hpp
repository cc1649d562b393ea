// The system's own message for a Windows error code, for the reasons that
// the platform gives.
#pragma once

namespace platform::windows {

// The message for code, without its final period and line end, in English
// where Windows has it and otherwise in the user's language; null when
// there is none. It stays valid until the next call.
const char* system_message(unsigned long code);

}  // namespace platform::windows
