/*
 * Answers sit in a fixed array, oldest first, each tagged with its prompt's key. Once the array is
 * full, remember shifts every index down by one, so an order from recall_order holds only until
 * the next remember.
 */
#include "history.hpp"

#include <cstring>

namespace platform::posix {

std::uint64_t prompt_key(const char* prompt) {
    // FNV-1a: the prompts of a dialogue are few and differ in their text.
    std::uint64_t h = 14695981039346656037ull;
    for (const char* p = prompt; *p != '\0'; ++p) {
        h ^= static_cast<unsigned char>(*p);
        h *= 1099511628211ull;
    }
    return h;
}

void remember(Answers& a, std::uint64_t prompt, const char* text, std::size_t size) {
    if (size == 0) return;
    if (a.count == Answers::kept) {
        std::memmove(&a.answers[0], &a.answers[1], (Answers::kept - 1) * sizeof a.answers[0]);
        --a.count;
    }
    Answers::Answer& answer = a.answers[a.count++];
    answer.prompt = prompt;
    // A longer answer is cut to its first 1024 bytes; no terminating null is stored.
    answer.size = size < Answers::line_max ? size : Answers::line_max;
    std::memcpy(answer.text, text, answer.size);
}

void recall_order(const Answers& a, std::uint64_t prompt, std::size_t* order, std::size_t& n) {
    n = 0;
    // a.count stands for no match, and nothing is then moved to the end.
    std::size_t last = a.count;  // the newest answer to this prompt
    for (std::size_t i = 0; i < a.count; ++i) {
        if (a.answers[i].prompt == prompt) last = i;
    }
    auto same = [&](std::size_t i, std::size_t j) {
        return a.answers[i].size == a.answers[j].size &&
               std::memcmp(a.answers[i].text, a.answers[j].text, a.answers[i].size) == 0;
    };
    auto add = [&](std::size_t i) {
        // With A, B, A, only the first given at this prompt, index 0 comes after 2 and is dropped:
        // 1, 2.
        if (n > 0 && same(order[n - 1], i)) return;
        order[n++] = i;
    };
    for (std::size_t i = 0; i < a.count; ++i) {
        if (i != last) add(i);
    }
    if (last < a.count) add(last);
}

}  // namespace platform::posix
