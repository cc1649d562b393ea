#!/bin/sh
# The page's module under node and the same C++ built natively give the same
# bytes for the generated table of inputs (page_cases.cpp): the same values,
# bit for bit, the same read-as texts and the same result lines.
#   same_bits.sh NODE PAGE_CASES.js NATIVE_PAGE_CASES
set -eu
node=$1 module=$2 native=$3
if [ ! -x "$native" ]; then
    echo "skipped: no native build of page_cases at $native (build the default preset first)"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$node" "$module" >"$work/web.txt"
"$native" >"$work/native.txt"
if ! cmp -s "$work/web.txt" "$work/native.txt"; then
    echo "FAIL: the page's module and the native build differ; first differences (native <, page >):"
    diff "$work/native.txt" "$work/web.txt" | head -n 20
    exit 1
fi
echo "the same bytes for $(grep -c '^' "$work/native.txt") lines of answers"
