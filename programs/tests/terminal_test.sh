#!/usr/bin/env bash
# Drives a program in a real terminal emulator (tmux, 80 x 25) as a person
# would, and checks the screen and its colours.
#
#   terminal_test.sh PROGRAM SCENARIO
#
# SCENARIO is one of the tmux lines of terminal_scenarios.txt. The program's
# prompts, results and the answers each scenario types come from its data
# file (circxy.data, circlen.data).
# The shell writes a line before the program, which must stay in tmux's
# history, and one with tabs after it, whose gaps show the background that
# the program left. Exits 0 when all checks hold, 1 when one fails, and 77
# (a skip for ctest) when tmux is not installed.
set -u

program=$1
scenario=$2
. "$(dirname "$0")/testlib.sh"
load_program "$program"
check_scenario tmux "$scenario" "$name"
need tmux
start_tmux

# A failure shows the screen with its colours.
after_failure() { tm capture-pane -t t -p -e | cat -v; }

# The screen: plain, and with the attribute changes as escape sequences.
screen() { tm capture-pane -t t -p; }
screen_with_colours() { tm capture-pane -t t -p -e; }

# The colours in force where text first appears on the screen, as "fg bg"
# (SGR numbers; "default" for the terminal's own), from the escape sequences
# of capture-pane -e.
colours_at() {  # text, and "last" for its last place instead of its first
    screen_with_colours | awk -v text="$1" -v which="${2:-first}" '
        BEGIN { fg = "default"; bg = "default"; esc = sprintf("%c", 27) }
        END { if (found != "") print found }
        {
            line = $0
            while (length(line) > 0) {
                at = index(line, esc "[")
                chunk = at ? substr(line, 1, at - 1) : line
                if (index(chunk, text)) { found = fg " " bg; if (which != "last") exit }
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

expect_colours() {  # text, expected "fg bg", what, and "last" for its last place on the screen
    local got
    got=$(colours_at "$1" "${4:-first}")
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
    vt100) term=vt100 ;;
    mono) term=xterm-mono ;;
    no-color) environment="NO_COLOR=1" ;;
esac

height=25
[ "$scenario" = short ] && height=6
tm new-session -d -x 80 -y "$height" -s t \
    "env -i TERM=$term $environment PATH=/usr/bin:/bin HOME=/tmp PS1='$ ' bash --norc --noprofile -i"
wait_for '$' || exit 1
# A trap keeps the shell going after Ctrl-C ends the program, so that it can
# show the status; the program itself starts with SIGINT at its default,
# except where it is to start with signals ignored.
ignore=""
[ "$scenario" = ignored ] && ignore="trap '' TSTP INT;"
tm send-keys -t t "trap : INT; $ignore echo before-the-program; '$program'; printf 'after-%s\t|\t|\n' \$?" Enter

result=${results[0]}
first_prompt=${prompts[0]}
wait_for "$first_prompt" || exit 1

# Waits until the cursor stands on a line that begins with the prompt, for
# at most twenty seconds: the prompt is the one being asked, not an earlier
# one with the same text.
wait_for_prompt() {
    local row
    for _ in $(seq 200); do
        row=$(tm display-message -p -t t '#{cursor_y}')
        [[ $(screen | sed -n "$((row + 1))p") == "$1"* ]] && return 0
        sleep 0.1
    done
    fail "the cursor never stood at the prompt '$1'"
    return 1
}

# Answers each prompt once it is asked, as a person does: keys typed ahead
# would be echoed before the next prompt and shift the lines.
answer() {
    local i=0
    for value in "$@"; do
        wait_for_prompt "${prompts[i]}" || return 1
        if [ -n "$value" ]; then tm send-keys -t t -l "$value"; fi
        tm send-keys -t t Enter
        i=$((i + 1))
    done
}

# Enter at each prompt, nothing typed: at every one of prompts, or at the
# first count of them.
enter_at_prompts() {  # [count]
    local blanks=() k
    for ((k = 0; k < ${1:-${#prompts[@]}}; k++)); do blanks+=(""); done
    answer "${blanks[@]}"
}

# Whether the build reads lines through the line editor, which has the
# cursor keys; the plain reader of a build without it has not.
editor=yes
[ "${CIRC_LINE_EDITOR:-ON}" = OFF ] && editor=no

yellow_on_green="93 42"
defaults="default default"

# From the row that shows the text down to the end of the screen, no cell
# has a background of its own: the tab gaps of the shell's line after the
# program, and the rows below it, stand on the terminal's background.
expect_plain_below() {  # text, what
    local rows
    rows=$(screen_with_colours | awk -v text="$1" 'index($0, text) { on = 1 } on')
    [ -n "$rows" ] || { fail "$2: '$1' is not on the screen"; return; }
    if printf '%s' "$rows" | grep -qE $'\e\\[([0-9;]*;)?(4[0-7]|10[0-7]|48)[;m]'; then
        fail "$2: a background below '$1'"
        printf '%s\n' "$rows" | cat -v
    fi
}

# What the screen showed before the program is in tmux's history, down to
# the shell's last line and no blank row below it: the cursor's row, told
# by the terminal, was where the program started.
expect_scrollback_kept() {
    tm capture-pane -t t -p -S - -E -1 | grep -qx before-the-program \
        || fail "the line written before the program is not in the history"
    [ "$(tm capture-pane -t t -p -S - -E -1 | tail -n 1)" = before-the-program ] \
        || fail "the history does not end with the line before the program: $(tm capture-pane -t t -p -S - -E -1 | tail -n 3)"
}

# Types keys at each prompt once it is on the screen, then Enter. Each
# argument holds one prompt's keys for tmux send-keys, separated by '|';
# a key that begins with '=' is typed as text.
type_keys() {
    local i=0 keys key
    for keys in "$@"; do
        wait_for_prompt "${prompts[i]}" || return 1
        IFS='|' read -ra keys <<<"$keys"
        for key in "${keys[@]}"; do
            if [[ $key == =* ]]; then tm send-keys -t t -l "${key#=}"; else tm send-keys -t t "$key"; fi
        done
        tm send-keys -t t Enter
        i=$((i + 1))
    done
}

case $scenario in
    enter | dumb | vt100 | mono | no-color)
        wait_for "$first_prompt" || exit 1
        [ "$scenario" = enter ] && expect_scrollback_kept
        enter_at_prompts || exit 1
        wait_for "after-0" || exit 1
        if [ "$scenario" = enter ]; then
            [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "the title is not on the first row"
            expect_colours "CIRCLE THROUGH" "$yellow_on_green" "the title"
            expect_colours "$result" "$yellow_on_green" "the result line"
            expect_colours "after-0" "$defaults" "text after the program"
            expect_plain_below "after-0" "after the program"
            # The screen holds the whole dialogue, one prompt to a line.
            if [ -n "$whole_run" ]; then
                lines=$(printf '%s\n' "$whole_run" | wc -l)
                [ "$(screen | head -n "$lines")" = "$whole_run" ] || { fail "the $lines lines of the run"; screen; }
            fi
        else
            screen_with_colours | grep -q $'\e' && fail "escape sequences under $scenario"
        fi
        ;;
    typed)
        result=$triangle_result
        answer "${triangle[@]}" || exit 1
        wait_for "after-0" || exit 1
        expect_colours "$result" "$yellow_on_green" "the result line"
        expect_colours "after-0" "$defaults" "text after the program"
        expect_plain_below "after-0" "after the program"
        ;;
    erase)
        # The keys that erase, which work with the line editor and, in a
        # build without it, in the terminal's own line discipline alike:
        # Backspace a character, Ctrl-U the line, Ctrl-W the word before
        # the cursor. Each answer comes out right only where its key worked.
        type_keys "${erase_keys[@]}" || exit 1
        wait_for "$erase_result" || exit 1
        wait_for "after-0" || exit 1
        ;;
    editing)
        # Each answer is typed so that only working keys give the value the
        # result needs: "12", Left, "3" is 132, while Left arriving as an
        # escape sequence would leave 12 and the rest as text.
        # Ctrl-L at the last prompt draws the whole window again.
        type_keys "${editing_keys[@]}" || exit 1
        last="${prompts[-1]} $editing_last"
        for line in "${editing_results[@]}"; do wait_for "$line" || exit 1; done
        result=${editing_results[0]}
        wait_for "after-0" || exit 1
        # Ctrl-L drew the window again: the title on the first row, the
        # dialogue below it and the prompt with what was typed; what was in
        # the scrollback stays there.
        [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "after Ctrl-L the title is not on the first row"
        screen | grep -qxF -- "${prompts[0]} ${editing_first}" || fail "after Ctrl-L the first answer is not on the screen"
        screen | grep -qxF -- "$last" || fail "after Ctrl-L no line '$last'"
        expect_colours "$last" "$yellow_on_green" "the prompt shown again"
        expect_colours "$result" "$yellow_on_green" "the result line"
        tm capture-pane -t t -p -S - -E -1 | grep -qx before-the-program \
            || fail "after Ctrl-L the line written before the program is not in the history"
        ;;
    end-of-input)
        # Ctrl-D on the empty line of the second prompt: it and every later
        # one take their defaults at once, as at the end of a piped input.
        result=$end_of_input_result
        answer "$end_of_input_first" || exit 1
        wait_for_prompt "${prompts[1]}" || exit 1
        tm send-keys -t t C-d
        wait_for "after-0" || exit 1
        wait_for "$result" || exit 1
        expect_colours "$result" "$yellow_on_green" "the result line"
        # Each prompt from the second on stands on a line of its own, with
        # no "^D" left on the screen.
        for prompt in "${prompts[@]:1}"; do
            screen | grep -qxF -- "$prompt" || fail "no line '$prompt' of its own after Ctrl-D"
        done
        screen | grep -qF '^D' && fail "'^D' on the screen"
        got=$(screen | grep -A $((${#prompts[@]} - 2)) -xF -- "${prompts[1]}")
        [ "$got" = "$(printf '%s\n' "${prompts[@]:1}")" ] || fail "the prompts after Ctrl-D are not one to a row: $got"
        ;;
    characters)
        # Typed in the user's character set (here none is named, so UTF-8):
        # "12é€x" is shown as typed and reads as 12; a pasted "−3.5" with a
        # minus sign (U+2212) is no number and keeps the default, as the
        # same bytes from a pipe do.
        first=$characters_first second=$'\u22123.5'
        wait_for_prompt "$first_prompt" || exit 1
        tm send-keys -t t -l "$first"
        wait_for "$first_prompt $first" || exit 1
        tm send-keys -t t Enter
        wait_for_prompt "${prompts[1]}" || exit 1
        tm set-buffer -b minus "$second"
        tm paste-buffer -t t -b minus
        wait_for "${prompts[1]} $second" || exit 1
        tm send-keys -t t Enter
        prompts=("${prompts[@]:2}")
        enter_at_prompts || exit 1
        wait_for "after-0" || exit 1
        piped=$(printf '%s\n%s\n\n\n\n\n\n' "$first" "$second" | "$program" | tail -n 2 | sed 's/.*? //')
        [ -n "$piped" ] || fail "no result through a pipe"
        while IFS= read -r line; do
            screen | grep -qxF -- "$line" || fail "the result through a pipe, '$line', is not on the screen"
        done <<<"$piped"
        ;;
    resize)
        # A change of the window's size while a line is typed: the window
        # drawn again, the title on its first row, the prompt with what was
        # typed on the cursor's row, every row in the dialogue's colours;
        # then the line goes on.
        wait_for_prompt "$first_prompt" || exit 1
        tm send-keys -t t -l 1.29
        wait_for_prompt "$first_prompt 1.29" || exit 1
        # The line editor's cursor one place left: Backspace then erases the 2.
        went_on=1.2
        [ "$editor" = yes ] && { tm send-keys -t t Left; went_on=1.9; }
        tm resize-window -t t -x 60 -y 20
        for _ in $(seq 100); do
            [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] && [ "$(screen | wc -l)" -eq 20 ] && break
            sleep 0.1
        done
        [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "after the resize the title is not on the first row"
        wait_for_prompt "$first_prompt 1.29" || exit 1
        expect_colours "CIRCLE THROUGH" "$yellow_on_green" "the title drawn again"
        [ "$(tm display-message -p -t t '#{window_width}x#{window_height}')" = 60x20 ] || fail "the window's size changed"
        tm send-keys -t t BSpace Enter
        prompts=("${prompts[@]:1}")
        enter_at_prompts || exit 1
        wait_for "after-0" || exit 1
        screen | grep -qxF -- "$first_prompt $went_on" || fail "the line did not go on where it was: no '$first_prompt $went_on'"
        ;;
    short)
        # Ctrl-L at the last prompt of a window of 6 rows, too short for the
        # dialogue: the title on the first row, the end of the dialogue
        # below it and the prompt on the cursor's row; the run's copy that
        # goes into the history with the result keeps the title.
        enter_at_prompts $((${#prompts[@]} - 1)) || exit 1
        last=${prompts[-1]}
        wait_for_prompt "$last" || exit 1
        tm send-keys -t t C-l
        for _ in $(seq 100); do
            [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] && break
            sleep 0.1
        done
        [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "after Ctrl-L the title is not on the first row"
        wait_for_prompt "$last" || exit 1
        [ "$(screen | sed -n 2p)" = "CIRCLE THROUGH THREE POINTS" ] && fail "the title twice"
        tm send-keys -t t Enter
        wait_for "after-0" || exit 1
        whole=$(tm capture-pane -t t -p -S - -E -)
        title_at=$(grep -nxF "CIRCLE THROUGH THREE POINTS" <<<"$whole" | tail -n 1 | cut -d: -f1)
        # After the last title, the last prompt once: the copy drawn again,
        # not a copy of the screen before it.
        [ "$(sed -n "$((title_at + 1)),\$p" <<<"$whole" | grep -cxF -- "$last")" -eq 1 ] \
            || fail "the copy with the result has no title of its own: $whole"
        ;;
    flow)
        # Ctrl-S holds the output, Enter, a resize, Ctrl-Q: the write that
        # waited goes on, the result follows on a line of its own, status 0.
        enter_at_prompts $((${#prompts[@]} - 1)) || exit 1
        last=${prompts[-1]}
        wait_for_prompt "$last" || exit 1
        tm send-keys -t t C-s
        sleep 0.3
        tm send-keys -t t Enter
        sleep 0.3
        tm resize-window -t t -x 90 -y 30
        sleep 0.3
        tm send-keys -t t C-q
        wait_for_status || exit 1
        screen | grep -q "after-0" || fail "status $(screen | grep -o 'after-[0-9]*')"
        screen | grep -q "write error" && fail "a write error"
        screen | grep -qxF -- "$last" || fail "the last prompt is not a line of its own"
        # Its line end arrived: the line after it is the one the data names.
        [ "$(screen | grep -A1 -xF -- "$last" | sed -n 2p)" = "$after_last" ] || fail "the line end after '$last' was lost"
        screen | grep -qxF -- "$result" || fail "the result is not a line of its own"
        ;;
    paste)
        # Lines pasted at the first prompt, as a terminal sends them (each
        # ending in a carriage return), answer one prompt each.
        typed=("${triangle[@]}") result=$triangle_result
        tm set-buffer -b lines "$(printf '%s\n' "${typed[@]}")"$'\n'
        tm paste-buffer -t t -b lines
        wait_for "after-0" || exit 1
        wait_for "$result" || exit 1
        for i in "${!typed[@]}"; do
            screen | grep -qxF -- "${prompts[i]} ${typed[i]}" || fail "no line '${prompts[i]} ${typed[i]}'"
        done
        ;;
    history)
        # Up brings back first what was answered at the same prompt in the
        # cycle before, then the other answers, newest first, without empty
        # answers and without the same answer twice in a row. The answers
        # 4, 3, 50 are refused; then 1-2 is 3 (Up gives 4 first), 1-3 is
        # empty, and at 2-3 the history holds 4, 3, 3, 50: Up three times is
        # 4, while a kept empty answer or a repeat would stop at 3.
        type_keys '=4' '=3' '=50' || exit 1
        wait_for "NO SOLUTION FOR THOSE DIMENSIONS" || exit 1
        wait_for_prompt "${prompts[0]}" || exit 1
        tm send-keys -t t Up
        wait_for "${prompts[0]} 4" || exit 1
        tm send-keys -t t BSpace
        tm send-keys -t t -l 3
        tm send-keys -t t Enter
        prompts=("${prompts[@]:1}")
        type_keys '' 'Up|Up|Up' || exit 1
        wait_for "after-0" || exit 1
        wait_for "${prompts[1]} 4" || exit 1
        wait_for "RADIUS = 4.166734" || exit 1
        ;;
    suspend)
        # Ctrl-Z with a line half typed: the shell's lines in its own colours.
        # fg: the prompt again, whole, in the dialogue's colours, with what
        # was typed; the line then goes on from there.
        half=${triangle[0]} rest=("${triangle[@]:1}") result=$triangle_result
        # Ctrl-Z only once the program has read what was typed (its echo is
        # on the screen): the terminal discards typed keys that wait unread
        # when it sends the signal, as it does for every program.
        # The cursor stands inside the line: nothing right of it is erased.
        # (The plain reader has no cursor keys: there the 9 is not typed.)
        nine=9
        [ "$editor" = yes ] || nine=""
        wait_for_prompt "$first_prompt" || exit 1
        tm send-keys -t t -l "${half}$nine"
        [ "$editor" = yes ] && tm send-keys -t t Left
        wait_for_prompt "$first_prompt ${half}$nine" || exit 1
        tm send-keys -t t C-z
        wait_for "Stopped" || exit 1
        wait_for "after-148" || exit 1
        screen | grep -qxF -- "$first_prompt ${half}$nine" || fail "Ctrl-Z erased what was typed"
        expect_colours "Stopped" "$defaults" "the shell's line on suspend"
        expect_plain_below "Stopped" "the shell's lines on suspend"
        tm send-keys -t t "fg; echo resumed-\$?" Enter
        # The window is drawn again: the title on the first row, the prompt
        # with what was typed on the cursor's row; the shell's lines went
        # into the scrollback.
        wait_for_prompt "$first_prompt ${half}$nine" || exit 1
        [ "$(screen | head -n 1)" = "CIRCLE THROUGH THREE POINTS" ] || fail "after fg the title is not on the first row"
        expect_colours "CIRCLE THROUGH" "$yellow_on_green" "the title drawn again"
        expect_colours "$first_prompt ${half}$nine" "$yellow_on_green" "the prompt shown again" last
        tm capture-pane -t t -p -S - -E -1 | grep -q "Stopped" || fail "the shell's line is not in the history"
        # The cursor is where it was, before the 9.
        [ "$editor" = yes ] && tm send-keys -t t DC
        tm send-keys -t t Enter
        prompts=("${prompts[@]:1}")
        answer "${rest[@]}" || exit 1
        wait_for "resumed-0" || exit 1
        wait_for "$result" || exit 1
        expect_colours "$result" "$yellow_on_green" "the result line"
        expect_colours "resumed-0" "$defaults" "text after the program"
        expect_plain_below "resumed-0" "after the program"
        ;;
    ignored)
        # Started with SIGTSTP and SIGINT ignored, the program neither stops
        # nor ends at Ctrl-Z and Ctrl-C, and the line goes on being edited:
        # "1", Ctrl-Z, Ctrl-C, "2", Left, "3" is 132.
        rest=("${ignored_rest[@]}") result=$ignored_result
        # Each signal key only once what was typed before it is read (as
        # under suspend).
        wait_for_prompt "$first_prompt" || exit 1
        tm send-keys -t t -l 1
        wait_for_prompt "$first_prompt 1" || exit 1
        tm send-keys -t t C-z C-c
        tm send-keys -t t -l 2
        tm send-keys -t t Left
        tm send-keys -t t -l 3
        tm send-keys -t t Enter
        prompts=("${prompts[@]:1}")
        answer "${rest[@]}" || exit 1
        wait_for "after-0" || exit 1
        wait_for "$result" || exit 1
        ;;
    no-circle)
        answer 1 2 1 2 3 4 || exit 1
        wait_for "after-1" || exit 1
        wait_for "NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE" || exit 1
        expect_colours "${prompts[5]}" "$yellow_on_green" "the last prompt"
        expect_colours "NO CIRCLE THROUGH" "$yellow_on_green" "the message"
        expect_colours "after-1" "$defaults" "text after the program"
        expect_plain_below "after-1" "after the program"
        ;;
    interrupt | terminate | hangup)
        case $scenario in
            interrupt)
                # Typed, the cursor moved left (where a line editor moves
                # it), then Ctrl-C: nothing typed is erased.
                wait_for_prompt "$first_prompt" || exit 1
                tm send-keys -t t -l 7.2
                [ "${CIRC_LINE_EDITOR:-ON}" = OFF ] || tm send-keys -t t Left Left
                wait_for_prompt "$first_prompt 7.2" || exit 1
                tm send-keys -t t C-c
                status=130
                ;;
            terminate | hangup)
                # Typed, then the signal: the shell's word for it
                # ("Terminated", "Hangup") comes on a line of its own, after
                # the dialogue's line as typed.
                wait_for_prompt "$first_prompt" || exit 1
                tm send-keys -t t -l 7.2
                wait_for_prompt "$first_prompt 7.2" || exit 1
                if [ "$scenario" = terminate ]; then
                    kill -TERM "$(program_pid)"
                    status=143
                else
                    kill -HUP "$(program_pid)"
                    status=129
                fi
                ;;
        esac
        wait_for "after-$status" || exit 1
        [ "$scenario" = interrupt ] || screen | grep -qxF -- "$first_prompt 7.2" \
            || fail "the shell's line after the signal is not a line of its own: $(screen | grep -F -- "$first_prompt")"
        expect_colours "$first_prompt" "$yellow_on_green" "the prompt"
        if [ "$scenario" = interrupt ]; then
            screen | grep -qxF -- "$first_prompt 7.2" || fail "Ctrl-C erased what was typed"
        fi
        expect_colours "after-$status" "$defaults" "text after the program"
        expect_plain_below "after-$status" "after the program"
        ;;
    *)
        echo "no steps for the scenario $scenario"
        exit 2
        ;;
esac

finish "$name $scenario"
