// The dialogue's screen: its ECMA-48 control sequences, shared by scrinit,
// which writes them, and the platform, which writes the colours again
// wherever the dialogue gets the terminal back; and its colours as PC colour
// numbers, for a console that the platform paints through the system's calls.
#pragma once

namespace console::detail {

inline constexpr char colours[] = "\x1b[42;93m";       // background green, text bright yellow
inline constexpr unsigned char text_colour = 14;       // the same as PC colours: bright yellow
inline constexpr unsigned char background_colour = 2;  // green
inline constexpr char clear_home[] = "\x1b[2J\x1b[H";  // erase the screen in those colours, cursor top left

}  // namespace console::detail
