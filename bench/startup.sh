#!/usr/bin/env bash
# The cost of a whole circxy run with Enter at every prompt, in instructions
# counted by callgrind (repeatable from run to run, whatever else the machine
# does), against a minimal C program that writes the same dialogue with
# printf and reads it with fgets (bench/minimal.c), linked the same way:
#   - the build's circxy (statically linked, as the default preset links it)
#     against minimal.c linked statically; fails when the ratio exceeds 2;
#   - given a Debian package (the package preset's), its circxy, dynamically
#     linked and hardened, against minimal.c compiled and linked with the
#     same flags (dpkg-buildflags with all hardening, PIE); fails when the
#     ratio exceeds 1.8. (The package's programs load no C++ runtime library;
#     one that did would cost over 16 times: the dynamic loader's symbol
#     look-ups for libstdc++ are most of such a run. Nor do they load libedit
#     and terminfo on a pipe, only on a terminal: with them a piped run
#     costs over 4.5 times. What is left is mostly the loader binding the C
#     library's routines that the programs call, about 90 against the
#     minimal program's 10, and the exact arithmetic and printing.)
# All counts come from one run, side by side. Fails, too, when a count is
# missing or 0 (valgrind could not run a program).
#
#   bench/startup.sh [BUILD_DIR [PACKAGE.deb]]   (default: build, configured by the default preset)
set -eu
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
package=${2:-}
static_limit=2.0
dynamic_limit=1.8

if [ "$build" = build ]; then
    cmake --preset default >/dev/null
fi
cmake --build "$build" --target circxy >/dev/null
circxy="$build/programs/circxy/circxy"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -static bench/minimal.c -o "$work/minimal-static" -lm
printf '\n\n\n\n\n\n' >"$work/enter"

# Instructions of one run, in an empty environment so that every program
# starts from the same one; nothing, and a message, when valgrind gave none.
instructions() {
    env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" \
        <"$work/enter" >"$work/out" 2>"$work/log" || true
    local count
    count=$(awk '/Collected/ { print $NF }' "$work/log")
    if [ -z "$count" ] || [ "$count" = 0 ]; then
        echo "FAIL: no instructions counted for $1:" >&2
        tail -n 20 "$work/log" >&2
        return 1
    fi
    echo "$count"
}

# ratio NAME OURS MINIMAL LIMIT: prints the line, and fails above the limit.
ratio() {
    awk -v name="$1" -v ours="$2" -v minimal="$3" -v limit="$4" 'BEGIN {
        ratio = ours / minimal
        printf "%-36s circxy %9d instructions, minimal C %9d; ratio %6.2f (limit %.1f)\n", name ":", ours, minimal, ratio, limit
        exit ratio <= limit ? 0 : 1
    }'
}

ours_static=$(instructions "$circxy")
minimal_static=$(instructions "$work/minimal-static")
if [ -n "$package" ]; then
    dpkg-deb -x "$package" "$work/package"
    flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
    # shellcheck disable=SC2046  # the flags are words
    cc $(flags CPPFLAGS) $(flags CFLAGS) -fPIE -pie $(flags LDFLAGS) bench/minimal.c -o "$work/minimal-dynamic" -lm
    strip "$work/minimal-dynamic"
    ours_dynamic=$(instructions "$work/package/usr/bin/circxy")
    minimal_dynamic=$(instructions "$work/minimal-dynamic")
fi

failed=0
ratio "static ($build)" "$ours_static" "$minimal_static" "$static_limit" || failed=1
if [ -n "$package" ]; then
    ratio "dynamic, hardened ($(basename "$package"))" "$ours_dynamic" "$minimal_dynamic" "$dynamic_limit" || failed=1
    awk -v d="$ours_dynamic" -v s="$ours_static" \
        'BEGIN { printf "the package'"'"'s circxy costs %.1f times the static build'"'"'s\n", d / s }'
fi
exit $failed
