#!/usr/bin/env bash
# The cost of a whole circxy run with Enter at every prompt, in instructions
# counted by callgrind (repeatable from run to run, whatever else the machine
# does), against a minimal statically linked C program that writes the same
# dialogue with printf and reads it with fgets (bench/minimal.c). Prints both
# counts and their ratio, and fails when the ratio exceeds 2.
#
#   bench/startup.sh [BUILD_DIR]     (default: build, configured by the default preset)
set -eu
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
limit=2.0

if [ "$build" = build ]; then
    cmake --preset default >/dev/null
fi
cmake --build "$build" --target circxy >/dev/null
circxy="$build/programs/circxy/circxy"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -static bench/minimal.c -o "$work/minimal" -lm
printf '\n\n\n\n\n\n' >"$work/enter"

# Instructions of one run, in an empty environment so that both programs
# start from the same one.
instructions() {
    env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
        <"$work/enter" >"$work/out" 2>"$work/log"
    awk '/Collected/ { print $NF }' "$work/log"
}

ours=$(instructions "$circxy")
minimal=$(instructions "$work/minimal")
awk -v ours="$ours" -v minimal="$minimal" -v limit="$limit" 'BEGIN {
    ratio = ours / minimal
    printf "circxy: %d instructions; minimal static C: %d; ratio %.2f (limit %.1f)\n", ours, minimal, ratio, limit
    exit ratio <= limit ? 0 : 1
}'
