#!/usr/bin/env bash
# Checks the examples of a manual page against the program itself: the first
# example session (the lines between the first .EX and .EE, as a terminal
# shows them) is typed into the program through a pipe, and what it writes
# must be the session without the typed answers. A second example, when it
# pipes typed lines into the program, must print the results the page names.
#
#   manual_example_test.sh PROGRAM PAGE
set -u
program=$1
page=$2

# The page's text without roff's escapes for '-', quotes and the backslash.
unescape() { sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(rs/\\/g' -e 's/\\~/ /g'; }
block() { awk -v want="$1" '/^\.EX/ { n++; inside = (n == want); next } /^\.EE/ { inside = 0 } inside' "$page" | unescape; }

session=$(block 1)
typed=$(printf '%s\n' "$session" | sed -n 's/^.*\] ? //p')
expected=$(printf '%s\n' "$session" | awk '{ if (sub(/\] \? .*$/, "] ? ")) printf "%s", $0; else print }')
actual=$(printf '%s\n' "$typed" | "$program")
if [ "$actual" != "$expected" ]; then
    echo "FAIL: the example session of $page"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")
    exit 1
fi

# "printf '...' | program" followed, in the page, by the results it prints.
command=$(block 2)
if [[ $command == printf* ]]; then
    input=$(eval "${command%%|*}")
    output=$(printf '%s\n' "$input" | "$program")
    for claim in $(unescape <"$page" | grep -oE '^\.B(R)? "?(RADIUS|DIAMETER) = [0-9.]+' | sed -E 's/^\.BR? "?//; s/ = /=/'); do
        printf '%s\n' "$output" | sed 's/ = /=/g' | grep -qF -- "$claim" || { echo "FAIL: the page says $claim"; exit 1; }
    done
fi
echo "ok: the examples of $page"
