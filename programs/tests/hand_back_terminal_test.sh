#!/usr/bin/env bash
# What a program hands back of the terminal, seen in the raw bytes it writes
# to a pseudo-terminal (script(1)) whose size is set with stty, and in the
# terminal's modes. No terminal, smaller than 80 x 25 or larger, gets a
# request to change its size (xterm's CSI 8 ; rows ; columns t), at exit or at
# Ctrl-C, and the screen is handed back after everything else; a terminal whose
# description gives fewer than 8 colours, or that the terminal database does
# not know, gets no escape sequence at all, even when it is small. In every
# run the terminal's modes, some of them set as the line editor would not
# leave them, are the same after the program as before it. Exits 0 when all
# checks hold, 1 when one fails, and 77 (a skip for ctest) when script is
# not installed.
#
#   hand_back_terminal_test.sh PROGRAM
set -u
program=$1
. "$(dirname "$0")/testlib.sh"
load_program "$program"
need script

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

first_prompt="${prompts[0]} "

# Runs the program on a pseudo-terminal of ROWS x COLUMNS with TERM (a
# colour terminal's when not given), and ends it as END says: exit (its
# input ends at once, so every prompt takes its default) or interrupt
# (Ctrl-C typed at the first prompt). Sets written (the bytes it wrote,
# between script's own lines) and status, and checks the terminal's modes
# before and after the program: no echo of control characters as ^X, no
# extended input processing and no reprint character, which libedit's own
# mode all changes. The shell that runs the program writes them down after
# it, also when Ctrl-C ended it.
run() {  # rows, columns, end[, term]
    local log=$work/log input=$work/input before=$work/before after=$work/after
    rm -f "$log" "$input" "$before" "$after"
    mkfifo "$input"
    # What is typed comes from a job of its own; script runs in the
    # foreground, as an asynchronous job would start with SIGINT ignored.
    {
        if [ "$3" = interrupt ]; then
            for _ in $(seq 200); do
                grep -qF -- "$first_prompt" "$log" 2>/dev/null && break
                sleep 0.1
            done
            printf '\003'
        fi
    } >"$input" &
    local shell="stty rows $1 cols $2 -echoctl -iexten rprnt undef; stty -g >'$before'"
    shell+="; trap 'stty -g >\"$after\"; exit 130' INT; $(printf '%q' "$program"); s=\$?; stty -g >'$after'; exit \$s"
    env -i TERM="${4:-xterm-256color}" PATH=/usr/bin:/bin script -qfec "$shell" "$log" <"$input" >/dev/null 2>&1
    status=$?
    wait
    # script's log begins and ends with a line of its own.
    written=$(sed -e '1d' -e '$d' "$log")
    [ -s "$before" ] && cmp -s "$before" "$after" \
        || fail "${4:-xterm-256color} $2 x $1, $3: the modes were $(cat "$before"), and after the program $(cat "$after" 2>&1)"
}

hand_back=$'\e[0m\e[J'

# The window keeps the size the user gave it, smaller than 80 x 25 or not:
# no size request (CSI 8 ; rows ; columns t) at any end, and the screen
# handed back after everything else.
for size in "20 60 exit" "20 60 interrupt" "30 100 exit"; do
    read -r rows columns end <<<"$size"
    run "$rows" "$columns" "$end"
    expected_status=0
    [ "$end" = interrupt ] && expected_status=130
    [ "$status" -eq "$expected_status" ] || fail "$columns x $rows, $end: status $status, expected $expected_status"
    [[ $written == *"CIRCLE THROUGH THREE POINTS"* ]] || fail "$columns x $rows, $end: the dialogue did not run"
    printf '%s' "$written" | grep -qaE $'\e\\[8;[0-9]+;[0-9]+t' \
        && fail "$columns x $rows, $end: a size request: $(printf '%s' "$written" | grep -ao $'\e\\[8;[0-9;]*t' | cat -v)"
    [[ $written == *"$hand_back" ]] || fail "$columns x $rows, $end: the screen is not handed back at the end"
done

for term in vt100 xterm-mono dumb no-such-terminal; do
    run 20 60 exit "$term"
    [ "$status" -eq 0 ] || fail "$term: status $status"
    [[ $written == *"${results[0]}"* ]] || fail "$term: no result"
    [[ $written == *$'\e'* ]] && fail "$term: escape sequences: $(printf '%s' "$written" | cat -v | head -n 3)"
done

finish "$name's size on a terminal"
