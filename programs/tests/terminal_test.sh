#!/usr/bin/env bash
# Drives a program in a real terminal emulator (tmux, 80 x 25) as a person
# would, and checks the screen and its colours.
#
#   terminal_test.sh PROGRAM SCENARIO
#
# SCENARIO is one of: enter (Enter at every prompt), typed (a typed triangle),
# interrupt (Ctrl-C at the first prompt), terminate (SIGTERM at the first
# prompt), hangup (SIGHUP at the first prompt), dumb (TERM=dumb), no-color
# (NO_COLOR=1), no-circle (circxy only: two points that coincide, so the run
# ends after its last prompt, without a line end of its own, with a message
# on standard error and status 1). Exits 0 when all checks hold, 1 when one fails, and 77 (a
# skip for ctest) when tmux is not installed.
set -u

program=$1
scenario=$2
name=$(basename "$program")

if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: skipped"
    exit 77
fi

socket="circ-terminal-$$"
tm() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    tm capture-pane -t t -p -e | cat -v
}

# The screen: plain, and with the attribute changes as escape sequences.
screen() { tm capture-pane -t t -p; }
screen_with_colours() { tm capture-pane -t t -p -e; }

# Waits until the screen shows the text, for at most twenty seconds.
wait_for() {
    for _ in $(seq 200); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "the screen never showed '$1'"
    screen
    return 1
}

# The colours in force where text first appears on the screen, as "fg bg"
# (SGR numbers; "default" for the terminal's own), from the escape sequences
# of capture-pane -e.
colours_at() {
    screen_with_colours | awk -v text="$1" '
        BEGIN { fg = "default"; bg = "default"; esc = sprintf("%c", 27) }
        {
            line = $0
            while (length(line) > 0) {
                at = index(line, esc "[")
                chunk = at ? substr(line, 1, at - 1) : line
                if (index(chunk, text)) { print fg, bg; exit }
                if (!at) break
                line = substr(line, at + 2)
                end = match(line, /[A-Za-z]/)
                sequence = substr(line, 1, end - 1); final = substr(line, end, 1)
                line = substr(line, end + 1)
                if (final != "m") continue
                n = split(sequence == "" ? "0" : sequence, p, ";")
                for (i = 1; i <= n; i++) {
                    c = p[i] + 0
                    if (c == 0) { fg = "default"; bg = "default" }
                    else if (c == 39) fg = "default"
                    else if (c == 49) bg = "default"
                    else if ((c >= 30 && c <= 37) || (c >= 90 && c <= 97)) fg = c
                    else if ((c >= 40 && c <= 47) || (c >= 100 && c <= 107)) bg = c
                    else if (c == 38 || c == 48) { if (p[i + 1] == 5) { (c == 38 ? fg : bg); i += 2 } else i += 4 }
                }
            }
        }'
}

expect_colours() {  # text, expected "fg bg", what
    local got
    got=$(colours_at "$1")
    [ "$got" = "$2" ] || fail "$3: '$1' in colours '$got', expected '$2'"
}

# The program's process: the child of the pane's shell.
program_pid() {
    local shell
    shell=$(tm display-message -p -t t '#{pane_pid}')
    for stat in /proc/[0-9]*/stat; do
        read -r pid comm state ppid _ <"$stat" 2>/dev/null || continue
        [ "$ppid" = "$shell" ] && [ "$comm" = "($name)" ] && { echo "$pid"; return; }
    done
}

term=screen
environment=""
case $scenario in
    dumb) term=dumb ;;
    no-color) environment="NO_COLOR=1" ;;
esac

tm new-session -d -x 80 -y 25 -s t \
    "env -i TERM=$term $environment PATH=/usr/bin:/bin HOME=/tmp PS1='$ ' bash --norc --noprofile -i"
wait_for '$' || exit 1
# A trap keeps the shell going after Ctrl-C ends the program, so that it can
# show the status; the program itself starts with SIGINT at its default.
tm send-keys -t t "trap : INT; '$program'; echo after-\$?" Enter

if [ "$name" = circxy ]; then
    prompts=('point 1 - x [3.121] ?' 'point 1 - y [4.121] ?' 'point 2 - x [1] ?' 'point 2 - y [5] ?'
             'point 3 - x [-1.121] ?' 'point 3 - y [4.121] ?')
    result='radius of circle = 2.9985'
else
    prompts=('length 1-2 [2] ?' 'length 1-3 [1.1] ?' 'length 2-3 [1.1] ?')
    result='RADIUS = 1.320218'
fi
first_prompt=${prompts[0]}
wait_for "$first_prompt" || exit 1

# Answers each prompt once it is on the screen, as a person does: keys typed
# ahead would be echoed before the next prompt and shift the lines.
answer() {
    local i=0
    for value in "$@"; do
        wait_for "${prompts[i]}" || return 1
        if [ -n "$value" ]; then tm send-keys -t t -l "$value"; fi
        tm send-keys -t t Enter
        i=$((i + 1))
    done
}

yellow_on_green="93 42"
defaults="default default"

case $scenario in
    enter | dumb | no-color)
        blanks=()
        for _ in "${prompts[@]}"; do blanks+=(""); done
        answer "${blanks[@]}" || exit 1
        wait_for "after-0" || exit 1
        if [ "$scenario" = enter ]; then
            [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "the title is not on the first row"
            expect_colours "CIRCLE THROUGH" "$yellow_on_green" "the title"
            expect_colours "$result" "$yellow_on_green" "the result line"
            expect_colours "after-0" "$defaults" "text after the program"
            # The screen holds the whole dialogue, one prompt to a line.
            if [ "$name" = circxy ]; then
                expected=$'CIRCLE THROUGH THREE POINTS\n\nNumber the three points 1-3 (in any order).\n'
                expected+=$'Enter coordinates of points as specified below:\n\n'
                expected+=$'point 1 - x [3.121] ?\npoint 1 - y [4.121] ?\npoint 2 - x [1] ?\n'
                expected+=$'point 2 - y [5] ?\npoint 3 - x [-1.121] ?\npoint 3 - y [4.121] ?\n\n'
                expected+=$'radius of circle = 2.9985\ncircle center coordinates (x,y) = (1.0000, 2.0015)'
                [ "$(screen | head -n 14)" = "$expected" ] || { fail "the fourteen lines of the run"; screen; }
            fi
        else
            screen_with_colours | grep -q $'\e' && fail "escape sequences under $scenario"
        fi
        ;;
    typed)
        if [ "$name" = circxy ]; then typed=(0 0 4 0 0 3); result='radius of circle = 2.5000'
        else typed=(3 4 5); result='RADIUS = 2.500000'; fi
        answer "${typed[@]}" || exit 1
        wait_for "after-0" || exit 1
        expect_colours "$result" "$yellow_on_green" "the result line"
        expect_colours "after-0" "$defaults" "text after the program"
        ;;
    no-circle)
        answer 1 2 1 2 3 4 || exit 1
        wait_for "after-1" || exit 1
        wait_for "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE" || exit 1
        expect_colours "${prompts[5]}" "$yellow_on_green" "the last prompt"
        expect_colours "NO CIRCLE THROUGH" "$yellow_on_green" "the message"
        expect_colours "after-1" "$defaults" "text after the program"
        ;;
    interrupt | terminate | hangup)
        case $scenario in
            interrupt) tm send-keys -t t C-c; status=130 ;;
            terminate) kill -TERM "$(program_pid)"; status=143 ;;
            hangup) kill -HUP "$(program_pid)"; status=129 ;;
        esac
        wait_for "after-$status" || exit 1
        expect_colours "$first_prompt" "$yellow_on_green" "the prompt"
        expect_colours "after-$status" "$defaults" "text after the program"
        ;;
    *)
        echo "unknown scenario $scenario"
        exit 2
        ;;
esac

[ "$failures" -eq 0 ] && echo "ok: $name $scenario"
[ "$failures" -eq 0 ]
