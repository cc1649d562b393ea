#!/usr/bin/env bash
# The Windows program in a real console, wine's wineconsole, on a virtual X
# display (Xvfb), typed at with xdotool. console_dump.exe starts it in the
# console and, once it has ended, reads what the console shows and its exit
# status. SCENARIO:
#   end-of-input  Enter at the first prompt, then Ctrl-Z and Enter, which end
#                 the input: each prompt after the end stands on a row of its
#                 own, the results follow in the dialogue's colours, status 0;
#   interrupt     "7.2" typed, then Ctrl-C: what was typed stays, the cells
#                 after it have the console's own colours again, status 130.
#
#   console_test.sh PROGRAM.exe WINE CONSOLE_DUMP.exe SCENARIO
#
# WINE is the build's wine.sh. Exits 0 when all checks hold, 1 when one
# fails, and 77 (a skip for ctest) when Xvfb, xdotool or ImageMagick are
# missing.
set -u
program=$1
wine=$2
dump=$3
scenario=$4
. "$(dirname "$0")/testlib.sh"
load_program "${program%.exe}"
need Xvfb xdotool import convert

work=$(mktemp -d)
xvfb=""
console_pid=""
cleanup() {
    [ -n "$console_pid" ] && kill "$console_pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" 1280x1024

# A path as wine's Windows programs name it: drive Z: is the root.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

"$wine" wineconsole "$(windows_path "$dump")" "$(windows_path "$work/shown")" "$(windows_path "$program")" \
    >/dev/null 2>&1 &
console_pid=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no console window"; exit 1; }
xdotool mousemove --window "$window" 20 20

# The dialogue has been painted once the window shows its yellow text.
yellow() {
    import -window "$window" "$work/shot.png" 2>/dev/null || { echo 0; return; }
    convert "$work/shot.png" -format %c histogram:info:- | awk '/#FFFF00/ { n += $1 } END { print n + 0 }'
}
for _ in $(seq 300); do
    [ "$(yellow)" -gt 1000 ] && break
    sleep 0.1
done
sleep 0.5
case $scenario in
    end-of-input)
        xdotool key Return
        sleep 0.5
        xdotool key ctrl+z Return
        ;;
    interrupt)
        xdotool type --delay 30 7.2
        sleep 0.5
        xdotool key ctrl+c
        ;;
    *) echo "no scenario $scenario"; exit 2 ;;
esac
for _ in $(seq 300); do
    [ -s "$work/shown" ] && break
    sleep 0.1
done
[ -s "$work/shown" ] || { fail "the console was never read"; exit 1; }
sleep 0.2
tr -d '\r' <"$work/shown" >"$work/rows"
after_failure() { echo "--- the console's rows (text|first cell's attribute|after the text):"; cat "$work/rows"; }

status=$(sed -n 's/^status //p' "$work/rows")
text() { sed 1d "$work/rows" | cut -d'|' -f1; }
# PC attributes: the dialogue's yellow on green is 2e.
if [ "$scenario" = end-of-input ]; then
    [ "$status" = 0 ] || fail "status $status"
    # Each prompt from the third on has a row of its own; the second is
    # where Ctrl-Z was typed.
    text | grep -qxF -- "${prompts[1]} ^Z" || fail "no row '${prompts[1]}' with the console's ^Z after it"
    for prompt in "${prompts[@]:2}"; do
        text | grep -qxF -- "$prompt" || fail "no row '$prompt' of its own after the end of input"
    done
    for line in "${results[@]}"; do
        text | grep -qxF -- "$line" || fail "no row '$line'"
    done
    grep -qF -- "${results[0]}|2e|" "$work/rows" || fail "the result is not yellow on green"
    # The cursor's row after the dialogue in the console's own colours.
    last=$(tail -n 1 "$work/rows")
    [[ $last == *"|2e|"* || $last == *"|2e" ]] && fail "the row after the dialogue keeps the dialogue's colours: $last"
else
    [ "$status" = 130 ] || fail "status $status after Ctrl-C"
    row=$(grep -F -- "${prompts[0]} 7.2|" "$work/rows")
    [ -n "$row" ] || fail "Ctrl-C erased what was typed"
    [[ $row == *"|2e|2e" ]] && fail "after Ctrl-C the cells after the line keep the dialogue's colours: $row"
fi

finish "$name in wineconsole: $scenario"
