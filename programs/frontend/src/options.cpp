/*
 * Splits a command line into steps, one per call of scan_next, with the position kept in the
 * caller's Scan between calls. A word of short options spans several calls: scan.letters holds
 * what is left of it and is served before another word is taken. Long names are matched against
 * the table by prefix. Errors come back as kinds of Found, and the strings in a Step point into
 * argv, not to copies.
 */
#include "options.hpp"

#include <cstring>

namespace frontend {

namespace {

// The long option whose name is the text before '=' (or the whole text):
// typed whole, or as the beginning of exactly one name.
Step long_option(Scan& scan, const char* word, const Option* options, int count) {
    const char* name = word + 2;
    const char* equals = std::strchr(name, '=');
    const std::size_t typed = equals != nullptr ? static_cast<std::size_t>(equals - name) : std::strlen(name);
    Step step{Found::unknown};
    step.text = word;
    for (int i = 0; i < count; ++i) {
        // A name shorter than the typed text already differs at its zero byte, so name[typed]
        // below stays within the name.
        if (std::strncmp(options[i].name, name, typed) != 0) continue;
        if (options[i].name[typed] == '\0') {  // whole: no other can compete
            step.index = i;
            // Drops a rival noted earlier, so a whole name wins wherever it stands in the table.
            step.other = -1;
            break;
        }
        if (step.index < 0) {
            step.index = i;
        } else if (step.other < 0) {
            step.other = i;
        }
    }
    if (step.index < 0) return step;
    if (step.other >= 0) {
        step.found = Found::ambiguous;
        return step;
    }
    const Option& o = options[step.index];
    if (equals != nullptr) {
        // "--unit=" gives an empty value, not a missing one.
        step.found = o.takes_argument ? Found::option : Found::unwanted_argument;
        step.argument = o.takes_argument ? equals + 1 : nullptr;
        return step;
    }
    if (!o.takes_argument) {
        step.found = Found::option;
    } else if (scan.next < scan.argc) {
        step.found = Found::option;
        step.argument = scan.argv[scan.next++];
    } else {
        step.found = Found::missing_argument;
    }
    return step;
}

// The short option at the start of scan.letters.
Step short_option(Scan& scan, const Option* options, int count) {
    const char letter = *scan.letters++;
    Step step{Found::unknown};
    step.letter = letter;
    for (int i = 0; i < count; ++i) {
        if (options[i].letter != '\0' && options[i].letter == letter) step.index = i;
    }
    if (step.index >= 0) {
        step.found = Found::option;
        if (options[step.index].takes_argument) {
            if (*scan.letters != '\0') {
                step.argument = scan.letters;
            } else if (scan.next < scan.argc) {
                step.argument = scan.argv[scan.next++];
            } else {
                step.found = Found::missing_argument;
            }
            // The value took the rest of the word, or the word had ended, so the next call starts
            // on a new word.
            scan.letters = nullptr;
        }
    }
    // Non-null letters must mean that a letter remains, since short_option reads one unchecked:
    // "-hx" leaves "x" after h, then null after x.
    if (scan.letters != nullptr && *scan.letters == '\0') scan.letters = nullptr;
    return step;
}

}  // namespace

Step scan_next(Scan& scan, const Option* options, int count) {
    if (scan.letters != nullptr) return short_option(scan, options, count);
    if (scan.next >= scan.argc) return Step{Found::end};
    const char* word = scan.argv[scan.next++];
    if (scan.options_ended || word[0] != '-' || word[1] == '\0' ||
        (scan.is_operand != nullptr && scan.is_operand(word))) {
        Step step{Found::operand};
        step.text = word;
        return step;
    }
    if (word[1] == '-') {
        if (word[2] == '\0') {
            scan.options_ended = true;
            // Recurses only once, as options_ended now makes the next word an operand.
            return scan_next(scan, options, count);
        }
        return long_option(scan, word, options, count);
    }
    scan.letters = word + 1;
    return short_option(scan, options, count);
}

}  // namespace frontend
