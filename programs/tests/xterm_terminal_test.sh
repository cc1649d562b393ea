#!/usr/bin/env bash
# Drives a program in a real xterm, 60 x 20 with window operations allowed,
# on a virtual X display (Xvfb), typing with xdotool as a person would, and
# reads the screen and its scrollback back from xterm itself: its
# print-immediate action, bound to F12, writes the saved lines and the
# screen to a file, with the colours as SGR sequences. A screenshot tells
# whether every cell of the window has the dialogue's background.
#
#   xterm_terminal_test.sh PROGRAM SCENARIO
#
# Before the program the shell writes 30 numbered lines, some of which are
# in the scrollback already. SCENARIO is one of the xterm lines of
# terminal_scenarios.txt; the program's prompts, results and answers come
# from its data file (circxy.data, circlen.data). keeps: the window keeps
# its size, every old line is in the scrollback once and in order, and the
# wide result line is whole; suspend, resize and ctrl-l: the whole window in
# the dialogue's colours with the title on its first row and the line as
# typed, and the scrollback still whole; ctrl-d: each remaining prompt on a
# line of its own, no "^D"; minus: shown as typed, and the default kept;
# flow: the result and status 0. Exits 0 when all checks hold, 1 when one
# fails, and 77 (a skip for ctest) when Xvfb, xterm, xdotool, xwininfo or
# ImageMagick's import and convert are missing.
set -u

program=$1
scenario=$2
. "$(dirname "$0")/testlib.sh"
load_program "$program"
check_scenario xterm "$scenario" "$name"
need Xvfb xterm xdotool xwininfo import convert

work=$(mktemp -d)
xvfb=""
xterm_pid=""
cleanup() {
    [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" 1024x768

LANG=C.UTF-8 xterm -u8 -geometry 60x20 \
    -xrm 'XTerm*allowWindowOps: true' \
    -xrm 'XTerm*saveLines: 2000' \
    -xrm "XTerm*printFileImmediate: $work/print" \
    -xrm 'XTerm*printModeImmediate: 2' \
    -xrm 'XTerm*printOptsImmediate: 9' \
    -xrm 'XTerm*VT100.translations: #override <Key>F12: print-immediate()' \
    -e env -i TERM=xterm PATH=/usr/bin:/bin HOME="$work" PS1='$ ' bash --norc --noprofile -i \
    >/dev/null 2>&1 &
xterm_pid=$!
window=$(xdotool search --sync --pid "$xterm_pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no xterm window"; exit 1; }
# Without a window manager the keyboard goes where the pointer is.
xdotool mousemove --window "$window" 20 20

rows=20

# The program's process: the child of xterm's shell, by its name.
program_pid() {
    pgrep -n -x -P "$(pgrep -o -P "$xterm_pid")" "$name"
}
# The size of the window in pixels, as X has it.
window_size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# Everything xterm holds, the saved lines and then the screen's rows, as xterm
# prints it: with SGR sequences (printed_raw) or as plain text (printed).
print_now() {
    rm -f "$work"/print?*
    xdotool key F12
    for _ in $(seq 50); do
        local f
        f=$(ls "$work"/print?* 2>/dev/null | head -n 1)
        if [ -n "$f" ] && [ -s "$f" ]; then
            sleep 0.05
            tr -d '\r' <"$f" >"$work/raw"
            sed -e 's/\x1b#[0-9]//g' -e 's/\x1b\[[0-9;]*m//g' -e 's/ *$//' "$work/raw" >"$work/text"
            return 0
        fi
        sleep 0.05
    done
    : >"$work/raw"
    : >"$work/text"
    return 1
}
screen() { tail -n "$rows" "$work/text"; }
scrollback() { head -n -"$rows" "$work/text"; }

# wait_for (testlib.sh) reads the screen anew at every look.
look() { print_now; }
wait_tries=100

# Rows that are as wide as the window, joined to the rows after them: a
# line that wrapped, whole again.
unwrapped() {  # columns
    awk -v columns="$1" '{ held = held $0; if (length($0) < columns) { print held; held = "" } } END { if (held != "") print held }'
}

# Every cell of the window's text area has the dialogue's background: no
# pixel of xterm's own (white) is left there.
expect_all_coloured() {  # what
    import -window "$window" "$work/shot.png" 2>/dev/null || { fail "$1: no screenshot"; return; }
    local white
    white=$(convert "$work/shot.png" -shave 2x2 -format %c histogram:info:- | awk '/#FFFFFF/ { n += $1 } END { print n + 0 }')
    [ "$white" -eq 0 ] || fail "$1: $white pixels of the terminal's own background in the window"
}

# The old lines are in the scrollback, each once and in order, before the
# dialogue's title.
expect_old_lines_kept() {  # what
    local old
    old=$(awk '/^CIRCLE THROUGH/ { exit } /^old-line-/' "$work/text" | tr '\n' ' ')
    [ "$old" = "$(seq -f 'old-line-%g' 30 | tr '\n' ' ')" ] || fail "$1: the old lines before the dialogue are '$old'"
    [ "$(grep -c '^old-line-' "$work/text")" -eq 30 ] || fail "$1: the old lines are not there once each"
}

expect_title_on_top() {  # what
    [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || { fail "$1: the title is not on the first row"; screen; }
    tail -n "$rows" "$work/raw" | head -n 1 | grep -qF $'\e[0;93;42mC\e[0;93;42mI' || fail "$1: the title is not yellow on green"
}

input=""
if [ "$scenario" = keeps ] && [ -n "$keeps_file" ]; then
    printf '%s' "$keeps_file" >"$work/lengths"
    input="< '$work/lengths'"
fi

size_before=$(window_size)
# Keys typed before the shell reads its terminal can be lost (xterm gets them
# first): type once the shell's prompt stands on the screen.
wait_for '$' || exit 1
xdotool type --delay 5 "for i in \$(seq 30); do echo old-line-\$i; done; '$program' $input; echo after-\$?"
xdotool key Return

# Answers each prompt once it stands on the screen's last written row.
answer() {
    local i=$1
    shift
    for value in "$@"; do
        wait_for "${prompts[i]}" || return 1
        [ -n "$value" ] && xdotool type --delay 5 -- "$value"
        xdotool key Return
        i=$((i + 1))
    done
}

# Enter at every prompt from the one numbered first on.
rest_with_enter() {
    local blanks=() i
    for ((i = $1; i < ${#prompts[@]}; i++)); do blanks+=(""); done
    answer "$1" "${blanks[@]}"
}

case $scenario in
    keeps)
        if [ -z "$keeps_file" ]; then answer 0 "${keeps_answers[@]}" || exit 1; fi
        results=("${keeps_results[@]}")
        wait_for_status || exit 1
        grep -q '^after-0' "$work/text" || fail "status: $(grep -o 'after-[0-9]*' "$work/text")"
        [ "$(window_size)" = "$size_before" ] || fail "the window's size changed from $size_before to $(window_size)"
        expect_old_lines_kept "at the end"
        for line in "${results[@]}"; do
            unwrapped 60 <"$work/text" | grep -qxF -- "$line" || fail "no whole line '$line'"
        done
        ;;
    suspend | resize | ctrl-l)
        # With the line editor "1.29" and the cursor left of the 9, which
        # Delete takes at the end; the plain reader has no cursor keys, and
        # "1.2" is typed.
        typed=1.29
        [ "${CIRC_LINE_EDITOR:-ON}" = OFF ] && typed=1.2
        wait_for "${prompts[0]}" || exit 1
        xdotool type --delay 5 "$typed"
        [ "$typed" = 1.29 ] && xdotool key Left
        wait_for "${prompts[0]} $typed" || exit 1
        case $scenario in
            suspend)
                xdotool key ctrl+z
                wait_for "Stopped" || exit 1
                grep -qxF -- "${prompts[0]} $typed" "$work/text" || fail "Ctrl-Z erased what was typed"
                xdotool type --delay 5 'fg; echo after-$?'
                xdotool key Return
                ;;
            resize)
                xdotool windowsize --usehints "$window" 70 15
                rows=15
                ;;
            ctrl-l)
                # Something else writes on the window first, in the
                # terminal's own colours; Ctrl-L must leave none of it.
                tty=$(readlink "/proc/$(program_pid)/fd/0")
                printf '\e[0m\e[3;1Hwritten-by-another\n\e[0m' >"$tty"
                wait_for written-by-another || exit 1
                xdotool key ctrl+l
                ;;
        esac
        for _ in $(seq 100); do
            print_now && [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] &&
                ! grep -q written-by-another "$work/text" && break
            sleep 0.1
        done
        grep -q written-by-another "$work/text" && fail "Ctrl-L left what another wrote on the window"
        sleep 0.3
        print_now
        expect_title_on_top "$scenario"
        screen | grep -qxF -- "${prompts[0]} $typed" || fail "$scenario: the line as typed is not on the screen"
        expect_all_coloured "$scenario"
        expect_old_lines_kept "$scenario"
        [ "$scenario" = suspend ] && { scrollback | grep -q Stopped || fail "the shell's line is not in the scrollback"; }
        # The cursor is where it was, before the 9.
        [ "$typed" = 1.29 ] && xdotool key Delete
        xdotool key Return
        rest_with_enter 1 || exit 1
        wait_for "after-0" || exit 1
        unwrapped 60 <"$work/text" | grep -qxF -- "${prompts[0]} 1.2" || fail "the line did not go on where it was"
        [ "$scenario" = resize ] && { [ "$(window_size)" = 424x199 ] || fail "the size the user chose is not kept: $(window_size)"; }
        ;;
    ctrl-d)
        answer 0 "" || exit 1
        wait_for "${prompts[1]}" || exit 1
        xdotool key ctrl+d
        wait_for "after-0" || exit 1
        for prompt in "${prompts[@]:1}"; do
            screen | grep -qxF -- "$prompt" || fail "no line '$prompt' of its own after Ctrl-D"
        done
        grep -qF '^D' "$work/text" && fail "'^D' on the screen"
        for line in "${results[@]}"; do screen | grep -qxF -- "$line" || fail "no whole line '$line'"; done
        ;;
    minus)
        wait_for "${prompts[0]}" || exit 1
        # xdotool types a character beyond the keyboard's through a key it
        # maps for it and maps back; on a loaded machine the key can come
        # after the mapping is gone and be lost before it reaches xterm. So
        # the line is typed again, after Ctrl-U, until xterm shows it.
        minus_shown=no
        for _ in 1 2 3 4 5; do
            xdotool type --delay 50 -- $'\u22123.5'
            for _ in $(seq 20); do
                print_now && screen | grep -qxF -- "${prompts[0]} "$'\u22123.5' && { minus_shown=yes; break; }
                sleep 0.1
            done
            [ "$minus_shown" = yes ] && break
            xdotool key ctrl+u
        done
        [ "$minus_shown" = yes ] || { fail "the typed minus sign never showed"; screen; exit 1; }
        xdotool key Return
        rest_with_enter 1 || exit 1
        wait_for "after-0" || exit 1
        for line in "${results[@]}"; do screen | grep -qxF -- "$line" || fail "no line '$line': not the default"; done
        ;;
    flow)
        last=$((${#prompts[@]} - 1))
        blanks=()
        for ((i = 0; i < last; i++)); do blanks+=(""); done
        answer 0 "${blanks[@]}" || exit 1
        wait_for "${prompts[last]}" || exit 1
        xdotool key ctrl+s
        sleep 0.2
        xdotool key Return
        sleep 0.2
        xdotool windowsize --usehints "$window" 70 15
        rows=15
        sleep 0.3
        xdotool key ctrl+q
        wait_for_status || exit 1
        grep -q '^after-0' "$work/text" || fail "status: $(grep -o 'after-[0-9]*' "$work/text")"
        grep -q 'write error' "$work/text" && fail "a write error"
        for line in "${results[@]}"; do grep -qxF -- "$line" "$work/text" || fail "no whole line '$line'"; done
        ;;
    *)
        echo "no steps for the scenario $scenario"
        exit 2
        ;;
esac

finish "$name $scenario in xterm"
