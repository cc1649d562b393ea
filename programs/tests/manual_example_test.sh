#!/usr/bin/env bash
# Checks the examples of a manual page against the program itself:
#   - the first example session (the lines between the first .EX and .EE, as
#     a terminal shows them) is typed into the program through a pipe, and
#     what it writes must be the session without the typed answers;
#   - the script example (the block that begins with "printf") is run, and
#     its output must end with the lines of the block after it, exactly; a
#     line there that begins with "..." stands for the end of an output line;
#   - the refused argument of DIAGNOSTICS (the block that begins with
#     "PROGRAM: unexpected argument") must be what the program writes to
#     standard error for that argument, with exit status 2;
#   - the command-line example (the block that begins with "PROGRAM " and a
#     digit) is run, and what it writes must be the rest of its block;
#   - the file of sets (the block after the one that follows "A file of
#     sets") is written to a scratch folder under the name the page gives
#     it, the page's command for it is run there, and what it writes to
#     standard output and to standard error must be the two blocks after
#     it, with the exit status the page names;
#   - the version in the page's title line must be the program's, as the
#     first line of --version gives it: "NAME (circ) VERSION".
#
#   manual_example_test.sh PROGRAM PAGE
set -u
program=$1
page=$2
. "$(dirname "$0")/testlib.sh"
name=$(basename "$program")
fail_prefix="$page: "

# The page's text without roff's escapes for '-', quotes, the backslash,
# the unbreakable space and the zero-width character.
unescape() { sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(rs/\\/g' -e 's/\\~/ /g' -e 's/\\&//g'; }
block() { awk -v want="$1" '/^\.EX/ { n++; inside = (n == want); next } /^\.EE/ { inside = 0 } inside' "$page" | unescape; }
blocks=$(grep -c '^\.EX' "$page")

# The first block that begins with the text, by number; 0 when none does.
block_beginning() {
    local i
    for ((i = 1; i <= blocks; i++)); do
        [[ $(block "$i") == "$1"* ]] && { echo "$i"; return; }
    done
    echo 0
}

session=$(block 1)
typed=$(printf '%s\n' "$session" | sed -n 's/^.*\] ? //p')
expected=$(printf '%s\n' "$session" | awk '{ if (sub(/\] \? .*$/, "] ? ")) printf "%s", $0; else print }')
actual=$(printf '%s\n' "$typed" | "$program")
if [ "$actual" != "$expected" ]; then
    fail "the example session"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")
fi

script=$(block_beginning printf)
if [ "$script" -eq 0 ]; then
    fail "no script example"
else
    command=$(block "$script")
    claimed=$(block $((script + 1)))
    output=$(eval "${command%%|*}" | "$program")
    mapfile -t claims <<<"$claimed"
    mapfile -t lines <<<"$output"
    if [ -z "$claimed" ] || [ "${#claims[@]}" -gt "${#lines[@]}" ]; then
        fail "the script example claims no ending, or more lines than it prints"
    else
        offset=$((${#lines[@]} - ${#claims[@]}))
        for i in "${!claims[@]}"; do
            claim=${claims[i]}
            line=${lines[offset + i]}
            if [[ $claim == ...* ]]; then
                [[ $line == *"${claim#...}" ]] || fail "the page says '$claim', the program '$line'"
            else
                [ "$line" = "$claim" ] || fail "the page says '$claim', the program '$line'"
            fi
        done
    fi
fi

refusal=$(block_beginning "$name: unexpected argument")
if [ "$refusal" -eq 0 ]; then
    fail "no refused argument in DIAGNOSTICS"
else
    expected=$(block "$refusal")
    argument=$(printf '%s\n' "$expected" | sed -n "1s/^.*argument '\\(.*\\)'\$/\\1/p")
    actual=$("$program" "$argument" 2>&1 </dev/null >/dev/null)
    status=$?
    [ "$actual" = "$expected" ] || fail "the page says '$expected', the program '$actual'"
    [ "$status" -eq 2 ] || fail "'$name $argument' ends with status $status"
fi

given=0
for ((i = 1; i <= blocks; i++)); do
    [[ $(block "$i") =~ ^$name\ [0-9] ]] && { given=$i; break; }
done
if [ "$given" -eq 0 ]; then
    fail "no example with values on the command line"
else
    text=$(block "$given")
    read -ra words <<<"${text%%$'\n'*}"
    actual=$("$program" "${words[@]:1}" </dev/null)
    [ "$actual" = "${text#*$'\n'}" ] || fail "the page says '${text#*$'\n'}', the program '$actual'"
fi

# The page: "A file of sets, as a spreadsheet exports it, .IR NAME :", the
# file, "read with .BR "COMMAND" , writes", the output, the errors, "with
# exit status N".
sets_name=$(awk '/^A file of sets/ { getline; print $2; exit }' "$page" | tr -d ':')
sets_command=$(awk '/^read with/ { getline; sub(/^\.BR "/, ""); sub(/" ,$/, ""); print; exit }' "$page" | unescape)
sets_status=$(sed -n 's/^with exit status \([0-9]\)\.$/\1/p' "$page")
sets_block=$(awk '/^A file of sets/ { found = 1 } /^\.EX/ { n++; if (found) { print n; exit } }' "$page")
if [ -z "$sets_name" ] || [ -z "$sets_command" ] || [ -z "$sets_block" ] || [ -z "$sets_status" ]; then
    fail "no example of a file of sets"
else
    scratch=$(mktemp -d)
    block "$sets_block" >"$scratch/$sets_name"
    read -ra words <<<"$sets_command"
    absolute=$program
    [[ $absolute == /* ]] || absolute=$PWD/$absolute
    out=$(cd "$scratch" && "$absolute" "${words[@]:1}" 2>"$scratch/err" </dev/null)
    status=$?
    [ "$out" = "$(block $((sets_block + 1)))" ] || fail "the page says '$(block $((sets_block + 1)))', the program '$out'"
    [ "$(cat "$scratch/err")" = "$(block $((sets_block + 2)))" ] ||
        fail "the page says '$(block $((sets_block + 2)))' on standard error, the program '$(cat "$scratch/err")'"
    [ "$status" -eq "$sets_status" ] || fail "'$sets_command' ends with status $status, the page says $sets_status"
    rm -rf "$scratch"
fi

title_version=$(sed -n 's/^\.TH .* "circ \([^"]*\)".*/\1/p' "$page")
program_version=$("$program" --version </dev/null | head -n 1)
[ "$program_version" = "$name (circ) $title_version" ] ||
    fail "the title line names version '$title_version', the program says '$program_version'"

finish "the examples of $page"
