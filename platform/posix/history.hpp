// The answers given in a run, kept for Up and Down, and the order in which a
// prompt brings them back: first what was answered at the same prompt last
// time, then the other answers, newest first. Plain data, for the line
// editor to hand to its history; no empty answers, and never the same
// answer twice in a row.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::posix {

struct Answers {
    static constexpr std::size_t kept = 64;        // answers; the oldest go first
    static constexpr std::size_t line_max = 1024;  // bytes of an answer kept
    struct Answer {
        std::uint64_t prompt;  // prompt_key of the prompt it answered
        std::size_t size;
        char text[line_max];
    };
    Answer answers[kept];
    std::size_t count;  // answers held, the oldest first
};

// A key for a prompt's text: the same text gives the same key.
std::uint64_t prompt_key(const char* prompt);

// Keeps the answer `text` (size bytes, without its line end) given at the
// prompt with key `prompt`. An empty answer is not kept.
void remember(Answers& answers, std::uint64_t prompt, const char* text, std::size_t size);

// The answers in the order the line editor's history takes them, oldest
// first, so that Up brings back the last one first: every answer in the
// order given, except that the newest answer to `prompt` comes last; an
// answer the same as the one before it in this order is left out. Writes
// indices into answers.answers to order (room for Answers::kept) and their
// number to n.
void recall_order(const Answers& answers, std::uint64_t prompt, std::size_t* order, std::size_t& n);

}  // namespace platform::posix
