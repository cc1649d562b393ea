// The rule that decides colour on a POSIX terminal, apart from where its
// facts come from, so that it can be tested with any facts.
#pragma once

namespace platform::posix {

// The fewest colours a terminal must show for the dialogue's colours: the
// eight of ECMA-48's SGR 30-37 and 40-47, whose bright variants (SGR 90-97)
// such terminals show as well.
inline constexpr int colours_needed = 8;

// Colour only on a terminal whose description gives at least colours_needed
// colours, and only when NO_COLOR is unset or empty. colours is the number
// the description gives (terminal_colours); no_color the variable's value,
// null when unset.
bool colour_wanted(bool is_terminal, int colours, const char* no_color);

// The number of colours that the terminfo entry of the terminal type `term`
// gives (its "colors" capability); 0 when it has none (dumb, vt100,
// xterm-mono), when term is null or empty, and when the database holds no
// entry for it. Reads the database; writes nothing, never ends the program,
// and keeps nothing of the entry.
int terminal_colours(const char* term);

}  // namespace platform::posix
