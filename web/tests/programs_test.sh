#!/bin/sh
# The page's calculators (web/src/page.cpp) against the programs themselves,
# on the generated hard cases of page_cases.cpp: for each case the program,
# given the same texts at its prompts, prints the same result lines (or the
# same message), and its --drawing files in the same unit are the same
# bytes as the page's; circlen's refusal has no drawing on the page.
#   programs_test.sh PAGE_CASES CIRCXY CIRCLEN [COUNT]
set -eu
cases=$1 circxy=$2 circlen=$3 count=${4:-150}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cases"
"$cases" "$count" --files "$work/cases" >/dev/null
failures=0 n=0 drawn=0
fail() {
    failures=$((failures + 1))
    [ "$failures" -le 10 ] && echo "FAIL: case $n ($program, texts: $(tr '\n' '|' <"$case.input")): $1"
    return 0
}
for case in "$work"/cases/*.program; do
    case=${case%.program}
    n=${case##*/}
    program=$(cat "$case.program")
    unit=$(cat "$case.unit")
    if [ "$program" = circxy ]; then run=$circxy; else run=$circlen; fi
    set -- --drawing "$work/drawing.svg"
    [ "$unit" = none ] || set -- "$@" --unit "$unit"
    rm -f "$work/drawing.svg" "$work/drawing.dxf"
    "$run" "$@" <"$case.input" >"$work/out" 2>"$work/err" || true
    # The result lines: after the last prompt's "? ", or the message.
    sed 's/] ? /] ?\n/g' "$work/out" |
        grep -E '^(radius of circle = |circle center coordinates|RADIUS = |DIAMETER = |NO SOLUTION)' >"$work/result" || true
    grep '^NO CIRCLE' "$work/err" >>"$work/result" || true
    if grep -q '^NO SOLUTION' "$work/result"; then
        printf 'NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS\n' >"$work/result"
    fi
    cmp -s "$work/result" "$case.result" || fail "the program prints $(tr '\n' '|' <"$work/result"), the page $(tr '\n' '|' <"$case.result")"
    if [ -f "$case.svg" ]; then
        drawn=$((drawn + 1))
        cmp -s "$work/drawing.svg" "$case.svg" || fail "the SVG in $unit differs"
        "$run" --drawing "$work/drawing.dxf" $( [ "$unit" = none ] || echo --unit "$unit") <"$case.input" >/dev/null 2>&1 || true
        cmp -s "$work/drawing.dxf" "$case.dxf" || fail "the DXF in $unit differs"
    fi
done
total=$(ls "$work"/cases/*.program | wc -l)
echo "$total cases, $drawn drawn; $failures failures"
[ "$failures" -eq 0 ]
