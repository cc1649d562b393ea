#!/usr/bin/env bash
# A window that grows under the dialogue, in a real terminal on a virtual X
# display (Xvfb): xterm and urxvt pull saved lines back onto the top of a
# taller window, and tmux (here with its default settings, inside xterm)
# moves a screen erased whole into its history. Typed with xdotool as a
# person would; everything the terminal holds, saved lines and screen, is
# read back from the terminal itself: xterm's print-immediate action,
# urxvt's through the extension urxvt/circ-dump, tmux's capture-pane.
#
#   grow_terminal_test.sh PROGRAM TERMINAL
#
# TERMINAL is xterm, urxvt or tmux. The shell writes 40 numbered lines,
# then the program starts in an 80 x 25 window (a pane of 80 x 25 in tmux);
# in tmux the first screen is the dialogue's colours edge to edge, and three
# Ctrl-L add nothing to tmux's history. The window grows by ten rows; then
# Ctrl-Z, a command, fg and another ten rows; Ctrl-D at the second prompt
# ends the run. Afterwards the numbered lines, the command line, the shell's
# lines of the stop and the dialogue are each there once, in that order,
# and every screen drawn showed the dialogue's title on its first row.
# Exits 0 when all checks hold, 1 when one fails, and 77 (a skip for ctest)
# when Xvfb, the terminal, xdotool or ImageMagick are missing.
set -u

program=$1
terminal=$2
. "$(dirname "$0")/testlib.sh"
load_program "$program"
case $terminal in
    xterm) need Xvfb xterm xdotool import convert ;;
    urxvt) need Xvfb urxvt xdotool import convert ;;
    tmux) need Xvfb xterm tmux xdotool import convert ;;
    *) echo "no terminal $terminal (xterm, urxvt, tmux)"; exit 2 ;;
esac

work=$(mktemp -d)
xvfb=""
terminal_pid=""
socket="circ-grow-$$"
tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
    [ "$terminal" = tmux ] && tm kill-server >/dev/null 2>&1
    [ -n "$terminal_pid" ] && kill "$terminal_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work" "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
}
trap cleanup EXIT

start_display "$work" 1280x1024

shell() {  # TERM
    echo env -i TERM="$1" PATH=/usr/bin:/bin HOME="$work" PS1="'$ '" bash --norc --noprofile -i
}
rows=25
case $terminal in
    xterm)
        LANG=C.UTF-8 xterm -u8 -geometry 80x25 -xrm 'XTerm*saveLines: 2000' \
            -xrm "XTerm*printFileImmediate: $work/print" -xrm 'XTerm*printModeImmediate: 2' \
            -xrm 'XTerm*printOptsImmediate: 9' -xrm 'XTerm*VT100.translations: #override <Key>F12: print-immediate()' \
            -e sh -c "exec $(shell xterm)" >/dev/null 2>&1 &
        ;;
    urxvt)
        # Black on white, as xterm's own colours, so that a screenshot tells
        # the terminal's background from the dialogue's.
        CIRC_URXVT_DUMP=$work/print LANG=C.UTF-8 urxvt -geometry 80x25 -sl 2000 -bg white -fg black \
            -perl-lib "$tests_dir/urxvt" -pe circ-dump -keysym.F12 perl:dump \
            -e sh -c "exec $(shell rxvt-unicode-256color)" >/dev/null 2>&1 &
        ;;
    tmux)
        # One row more for tmux's status line.
        LANG=C.UTF-8 xterm -u8 -geometry 80x26 \
            -e env -i PATH=/usr/bin:/bin HOME="$work" TERM=xterm LANG=C.UTF-8 \
            tmux -L "$socket" -f /dev/null new-session "$(shell screen)" >/dev/null 2>&1 &
        ;;
esac
terminal_pid=$!
window=$(xdotool search --sync --pid "$terminal_pid" 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no $terminal window"; exit 1; }
# Without a window manager the keyboard goes where the pointer is.
xdotool mousemove --window "$window" 20 20

# Everything the terminal holds, saved lines first, as plain text with the
# rows' trailing blanks gone.
read_back() {
    if [ "$terminal" = tmux ]; then
        tm capture-pane -p -S - -E - 2>/dev/null | sed -e 's/ *$//' >"$work/text"
        return 0
    fi
    rm -f "$work"/print*
    xdotool key F12
    for _ in $(seq 50); do
        local f
        f=$(ls "$work"/print* 2>/dev/null | grep -v '\.part$' | head -n 1)
        if [ -n "$f" ] && [ -s "$f" ]; then
            sleep 0.05
            tr -d '\r' <"$f" | sed -e 's/\x1b#[0-9]//g' -e 's/\x1b\[[0-9;]*m//g' -e 's/ *$//' >"$work/text"
            return 0
        fi
        sleep 0.05
    done
    : >"$work/text"
    return 1
}
screen() { tail -n "$rows" "$work/text"; }
look() { read_back; }
wait_tries=100
after_failure() { echo "--- what the terminal holds:"; cat "$work/text"; }

history_size() { tm display-message -p -t 0 '#{history_size}'; }

# No pixel of the terminal's own (white) background in the window.
expect_all_coloured() {  # what
    import -window "$window" "$work/shot.png" 2>/dev/null || { fail "$1: no screenshot"; return; }
    local white
    white=$(convert "$work/shot.png" -shave 2x2 -format %c histogram:info:- | awk '/#FFFFFF/ { n += $1 } END { print n + 0 }')
    [ "$white" -eq 0 ] || fail "$1: $white pixels of the terminal's own background in the window"
}

# Waits until the screen's first row is the title and the cursor's line
# shows the text.
wait_for_repaint() {  # text, what
    for _ in $(seq 100); do
        read_back && [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] && screen | grep -qxF -- "$1" && return 0
        sleep 0.1
    done
    fail "$2: no screen with the title on its first row and '$1'"
    return 1
}

grow() {  # rows added
    rows=$((rows + $1))
    local height=$rows
    [ "$terminal" = tmux ] && height=$((rows + 1))
    xdotool windowsize --usehints "$window" 80 "$height"
}

# Typed once the shell is there to read it.
wait_for '$' || exit 1
xdotool type --delay 5 "seq -f 'prog-%g' 40; '$program'"
xdotool key Return
wait_for "${prompts[0]}" || exit 1

if [ "$terminal" = tmux ]; then
    sleep 0.3
    expect_all_coloured "the first screen"
    before=$(history_size)
    for _ in 1 2 3; do
        xdotool key ctrl+l
        sleep 0.3
    done
    wait_for "${prompts[0]}" || exit 1
    [ "$(history_size)" = "$before" ] || fail "three Ctrl-L made tmux's history of $before lines $(history_size)"
fi

grow 10
wait_for_repaint "${prompts[0]}" "a grow by ten rows" || exit 1

# What is typed of the line stays through the stop.
typed=1.5
xdotool type --delay 5 "$typed"
wait_for "${prompts[0]} $typed" || exit 1
xdotool key ctrl+z
wait_for "Stopped" || exit 1
xdotool type --delay 5 "echo while-stopped"
xdotool key Return
wait_for "while-stopped" || exit 1
xdotool type --delay 5 "fg"
xdotool key Return
shown="${prompts[0]} $typed"
wait_for_repaint "$shown" "fg" || exit 1
grow 10
wait_for_repaint "$shown" "a grow after fg" || exit 1
xdotool key Return
wait_for "${prompts[1]}" || exit 1
xdotool key ctrl+d
# The first result line begins so, whatever the answers.
result_start="${results[0]%% = *} = "
wait_for "$result_start" || exit 1
xdotool type --delay 5 'echo after-$?'
xdotool key Return
wait_for "after-0" || exit 1
sleep 0.2
read_back

# The numbered lines, each once and in order, then the lines of the stop
# once each, in order, between the dialogue's copies.
numbered=$(grep -E '^prog-[0-9]+$' "$work/text" | tr '\n' ' ')
[ "$numbered" = "$(seq -f 'prog-%g ' 40 | tr -d '\n')" ] || fail "the numbered lines are '$numbered'"
# The typed command's beginning: the program's path after it may be long
# enough to wrap on the 80 columns (a build folder deep in a clone).
order=(
    "\$ seq -f 'prog-%g' 40; '"
    'prog-40'
    'CIRCLE THROUGH THREE POINTS'
    "${prompts[0]}"
    '[1]+  Stopped'
    '$ echo while-stopped'
    'while-stopped'
    '$ fg'
    'CIRCLE THROUGH THREE POINTS'
    "${prompts[0]}"
    "${prompts[1]}"
    "$result_start"
    '$ echo after-$?'
    'after-0'
)
at=0
for line in "${order[@]}"; do
    found=$(tail -n "+$((at + 1))" "$work/text" | grep -nF -m 1 -- "$line" | cut -d: -f1)
    [ -n "$found" ] || { fail "no '$line' after line $at"; break; }
    at=$((at + found))
done
for line in "\$ seq -f 'prog-%g' 40" '[1]+  Stopped' '$ echo while-stopped' '$ fg'; do
    [ "$(grep -cF -- "$line" "$work/text")" -eq 1 ] || fail "'$line' is there $(grep -cF -- "$line" "$work/text") times"
done

finish "$name: a grown window in $terminal keeps every line"
