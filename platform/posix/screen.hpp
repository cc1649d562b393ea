// What the taken screen looks like, for the line editor, which shows its
// prompt in the screen's colours.
#pragma once

namespace platform::posix {

// The sequence of the dialogue's colours that take_screen was given; empty
// while the screen is not taken.
const char* screen_colours();

}  // namespace platform::posix
