// The taken screen, for the line editor: what it looks like, as the editor
// shows its prompt in the screen's colours, and the hand-back at every end,
// which puts back the terminal modes that the editor changes.
#pragma once

namespace platform::posix {

// The sequence of the dialogue's colours that take_screen was given; empty
// while the screen is not taken.
const char* screen_colours();

// Installs, at the first call only, what hands the terminal back at every
// end of the program (exit, SIGINT, SIGTERM, SIGHUP, SIGQUIT) and on
// suspend, and takes it again on continue: the modes that keep_modes noted
// and, once take_screen has taken it, the screen. A signal the program was
// started with ignored stays ignored. take_screen calls it, and so does the
// line editor, which changes the modes whether the screen is taken or not.
void hand_back_at_every_end();

}  // namespace platform::posix
