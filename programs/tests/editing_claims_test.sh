#!/usr/bin/env bash
# Checks that --help and the manual page as built tell of the line editor's
# keys (the cursor keys, Up and Down, Ctrl-K) exactly where the build has
# the editor, and otherwise name the terminal's own keys (the plain reader
# has Ctrl-L too).
#
#   editing_claims_test.sh PROGRAM PAGE HAVE_EDITOR
# HAVE_EDITOR is ON or OFF, as configure found the line editor.
set -u
program=$1
page=$2
have_editor=$3
. "$(dirname "$0")/testlib.sh"

editor_keys='Up and Down|Left and Right|Ctrl-A|Ctrl-K'
help=$("$program" --help </dev/null)
# What roff shows of the page: not its comment lines.
text=$(grep -v '^\.\\"' "$page")

for what in help text; do
    shown=${!what}
    if [ "$have_editor" = ON ]; then
        grep -qE 'Up and Down' <<<"$shown" || fail "the $what of a build with the line editor does not name Up and Down"
    else
        found=$(grep -oE "$editor_keys" <<<"$shown" | sort -u | tr '\n' ' ')
        [ -z "$found" ] || fail "the $what of a build without the line editor names: $found"
        grep -q 'Ctrl-W' <<<"$shown" || fail "the $what of a build without the line editor names no key of the terminal's"
    fi
done

finish "the line-editing claims of --help and $page (line editor: $have_editor)"
