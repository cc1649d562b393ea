// The ECMA-48 control sequences of the dialogue's screen, shared by scrinit,
// which writes them, and the platform, which writes the colours again
// wherever the dialogue gets the terminal back.
#pragma once

namespace console::detail {

inline constexpr char colours[] = "\x1b[42;93m";       // background green, text bright yellow
inline constexpr char clear_home[] = "\x1b[2J\x1b[H";  // erase the screen in those colours, cursor top left

}  // namespace console::detail
