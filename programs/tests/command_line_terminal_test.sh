#!/usr/bin/env bash
# The command line answered on a terminal: under a pseudo-terminal (script)
# with a colour terminal's TERM, --help, -h, --version and a refused argument
# write their texts and not one escape sequence, while the dialogue itself
# writes its screen set-up there (so the check can see one). Exits 0 when all
# checks hold, 1 when one fails, and 77 (a skip for ctest) when script is not
# installed.
#
#   command_line_terminal_test.sh PROGRAM
set -u
program=$1
. "$(dirname "$0")/testlib.sh"
name=$(basename "$program")
need script

# Runs the program with the given arguments on a pseudo-terminal whose input
# ends at once; sets written (everything it wrote to the terminal, without
# the terminal's carriage returns) and status.
on_terminal() {
    local log
    log=$(mktemp)
    env -i TERM=xterm-256color PATH=/usr/bin:/bin \
        script -qec "$(printf '%q ' "$program" "$@")" /dev/null </dev/null >"$log" 2>&1
    status=$?
    written=$(tr -d '\r' <"$log")
    rm -f "$log"
}

escape=$'\e'

on_terminal
[[ $written == *"$escape"* ]] || fail "the dialogue wrote no escape sequence: the check cannot see them"
[ "$status" -eq 0 ] || fail "the dialogue ended with status $status"

for option in --help -h; do
    on_terminal "$option"
    [[ $written == *"$escape"* ]] && fail "$option wrote an escape sequence"
    [[ ${written%%$'\n'*} == "Usage: $name [--drawing FILE [--unit UNIT]] ["* ]] || fail "$option: '${written%%$'\n'*}'"
    [ "$status" -eq 0 ] || fail "$option ended with status $status"
done

on_terminal --version
[[ ${written%%$'\n'*} =~ ^$name\ \(circ\)\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version wrote '$written'"
[ "$status" -eq 0 ] || fail "--version ended with status $status"

on_terminal foo
[ "$written" = "$name: unexpected argument 'foo'"$'\n'"Try '$name --help'." ] || fail "foo: '$written'"
[ "$status" -eq 2 ] || fail "foo ended with status $status"

finish "$name's command line on a terminal"
