#!/usr/bin/env bash
# The Windows program in a real console, wine's wineconsole, on a virtual X
# display (Xvfb), typed at with xdotool: Enter at the first prompt, then
# Ctrl-Z and Enter, which end the input. What the console shows afterwards
# is read from the console itself by console_dump.exe, run after the
# program in the same console: each prompt after the end stands on a row of
# its own, the results follow, and the row after the dialogue has the
# console's own colours again.
#
#   console_test.sh PROGRAM.exe WINE CONSOLE_DUMP.exe
#
# WINE is the build's wine.sh. Exits 0 when all checks hold, 1 when one
# fails, and 77 (a skip for ctest) when Xvfb, xdotool or ImageMagick are
# missing.
set -u
program=$1
wine=$2
dump=$3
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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 77; }
export DISPLAY=":$(head -n 1 "$work/display")"

# A path as wine's Windows programs name it: drive Z: is the root.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

"$wine" wineconsole cmd /c "$(windows_path "$program") & $(windows_path "$dump") $(windows_path "$work/shown")" \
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
xdotool key Return
sleep 0.5
xdotool key ctrl+z Return
for _ in $(seq 300); do
    [ -s "$work/shown" ] && break
    sleep 0.1
done
[ -s "$work/shown" ] || { fail "the console was never read"; exit 1; }
sleep 0.2
tr -d '\r' <"$work/shown" >"$work/rows"
after_failure() { echo "--- the console's rows (text|first cell's attribute|after the text):"; cat "$work/rows"; }

text() { cut -d'|' -f1 "$work/rows"; }
# Each prompt from the third on has a row of its own; the second is where
# Ctrl-Z was typed.
text | grep -qxF -- "${prompts[1]} ^Z" || fail "no row '${prompts[1]}' with the console's ^Z after it"
for prompt in "${prompts[@]:2}"; do
    text | grep -qxF -- "$prompt" || fail "no row '$prompt' of its own after the end of input"
done
for line in "${results[@]}"; do
    text | grep -qxF -- "$line" || fail "no row '$line'"
done
# The dialogue's rows yellow on green (PC attribute 2e), the cursor's row
# after it in the console's own colours.
grep -qF -- "${results[0]}|2e|" "$work/rows" || fail "the result is not yellow on green"
last=$(tail -n 1 "$work/rows")
[[ $last == *"|2e|"* || $last == *"|2e" ]] && fail "the row after the dialogue keeps the dialogue's colours: $last"

finish "$name's prompts after the end of input in wineconsole"
