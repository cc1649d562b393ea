// vin's prompt, gathered piece by piece: written to vin's stream before a
// line is read from it, or handed whole to the platform's line editor, which
// shows it in front of the line and again at every redraw.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace console::detail {

// Room for a gathered prompt: a label of a few hundred characters and the
// longest value vpr shows.
inline constexpr std::size_t prompt_size = 2048;

struct Prompt {
    std::FILE* out;          // where what is not kept goes
    char text[prompt_size];  // what is kept, zero-terminated
    std::size_t size;
};

inline void start(Prompt& p, std::FILE* out) {
    p.out = out;
    p.text[0] = '\0';
    p.size = 0;
}

// Adds s[0, n) to the prompt. What is kept is only what stands on the line
// being typed: everything up to the prompt's last line end (a message inside
// it) is written to out, in order; so is all of it when a piece would not
// fit, and the prompt goes on from the next piece.
void put(Prompt& p, const char* s, std::size_t n);
inline void put(Prompt& p, const char* s) { put(p, s, std::strlen(s)); }

// Writes what is kept to out: before a line is read from a stream, or
// before a routine writes to out itself.
void spill(Prompt& p);

}  // namespace console::detail
