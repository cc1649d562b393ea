#!/usr/bin/env bash
# Checks a Debian package of circ as a user gets it: lintian passes it with
# no error and no warning; its programs are linked dynamically, it depends on
# the libraries they load and they are hardened as Debian's packages are;
# unpacked into a scratch root, it holds the programs, their compressed
# manual pages and the copyright file; and the unpacked circxy and circlen,
# run on piped answers, print their dialogues, and name that copyright file
# as their licence.
#
#   check_debian_package.sh PACKAGE.deb [EMULATOR...]
#
# EMULATOR runs the package's programs where the build machine cannot (for
# arm64 on amd64: qemu-aarch64-static, which starts the arm64 dynamic loader
# /lib/ld-linux-aarch64.so.1 and finds the arm64 libraries where they are
# installed multiarch, /usr/lib/aarch64-linux-gnu: libc6:arm64, libedit2:arm64,
# libtinfo6:arm64).
set -euo pipefail
package=$1
shift
emulator=("$@")

. "$(dirname "$0")/package_lib.sh"
lintian_clean "$package"
unpack_package "$package"
for file in usr/bin/circxy usr/bin/circlen usr/share/man/man1/circxy.1.gz usr/share/man/man1/circlen.1.gz \
    usr/share/doc/circ/copyright usr/share/doc/circ/changelog.gz; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is not in the package"; exit 1; }
done

# The programs load the system's libraries (the package presets' builds:
# package for amd64, package-aarch64 for arm64), the package depends on
# them, as dpkg-shlibdeps computed it, and carries no lintian overrides; and
# the programs have Debian's hardening: PIE, the stack protector, fortified
# functions, a full RELRO with immediate binding (hardening-check, from
# devscripts; control-flow protection is not among what dpkg-buildflags
# gives on Debian 12). hardening-check's look for stack-clash probes
# disassembles with the build machine's objdump, which cannot read another
# processor's code and says so (a report of "unknown", not a failure): that
# line is left out of what is shown.
readelf -d "$root/usr/bin/circxy" 2>/dev/null | grep -q NEEDED ||
    { echo "FAIL: circxy is linked statically; the Debian packages come from the package presets' dynamic builds"; exit 1; }
depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libedit2 libtinfo6; do
    [[ $depends == *"$library "* ]] || { echo "FAIL: Depends lacks $library: '$depends'"; exit 1; }
done
[ ! -e "$root/usr/share/lintian" ] || { echo "FAIL: the package carries lintian overrides"; exit 1; }
passed=true
report=$(hardening-check --nocfprotection "$root/usr/bin/circxy" "$root/usr/bin/circlen" 2>&1) || passed=false
printf '%s\n' "$report" | grep -v "^objdump: can't disassemble for architecture\|^$" || true
$passed || { echo "FAIL: hardening-check"; exit 1; }
echo "Depends: $depends"

expected_circxy='CIRCLE THROUGH THREE POINTS

Number the three points 1-3 (in any order).
Enter coordinates of points as specified below:

point 1 - x [3.121] ? point 1 - y [4.121] ? point 2 - x [1] ? point 2 - y [5] ? point 3 - x [-1.121] ? point 3 - y [4.121] ? 
radius of circle = 2.9985
circle center coordinates (x,y) = (1.0000, 2.0015)'
expected_circlen='CIRCLE THROUGH THREE POINTS

Number the three points 1-3 (in any order).
Enter lengths between points as specified below:

length 1-2 [2] ? length 1-3 [1.1] ? length 2-3 [1.1] ? NO SOLUTION FOR THOSE DIMENSIONS - CHECK YOUR MEASUREMENTS
length 1-2 [2] ? length 1-3 [1.1] ? length 2-3 [1.1] ? RADIUS = 2.500000
DIAMETER = 5.000000'
circxy=$(printf '\n\n\n\n\n\n' | "${emulator[@]}" "$root/usr/bin/circxy")
circlen=$(printf '1\n2\n3\n3\n4\n5\n' | "${emulator[@]}" "$root/usr/bin/circlen")
[ "$circxy" = "$expected_circxy" ] || { echo "FAIL: the installed circxy wrote:"; echo "$circxy"; exit 1; }
[ "$circlen" = "$expected_circlen" ] || { echo "FAIL: the installed circlen wrote:"; echo "$circlen"; exit 1; }
# --version names the licence as the package holds it.
for program in circxy circlen; do
    named=$("${emulator[@]}" "$root/usr/bin/$program" --version | sed -n 4p)
    named=${named%.}
    [[ $named == /* && -f "$root$named" ]] || { echo "FAIL: $program --version names '$named', which the package does not hold"; exit 1; }
done

# The terminal's libraries (libedit, terminfo) are loaded only where a
# terminal needs them: a piped dialogue never opens them, one on a terminal
# (script(1), with a colour terminal's TERM) does and is coloured; where
# they cannot be loaded (hidden in a private mount namespace) the dialogue
# still runs on the terminal: read plainly without libedit, and not coloured
# without terminfo either. Checked for the build machine's own processor;
# skipped, with a line, where script, strace or a private mount namespace
# is missing.
terminal_checks=""
if [ ${#emulator[@]} -gt 0 ]; then
    echo "skipped: the terminal's libraries at run time (the programs run under an emulator)"
elif ! command -v script >/dev/null || ! command -v strace >/dev/null; then
    echo "skipped: the terminal's libraries at run time (script and strace are needed)"
else
    libraries='libedit\.so\.2|libtinfo\.so\.6'
    trace="$root/trace"
    printf '\n\n\n\n\n\n' | strace -f -qq -e trace=open,openat -o "$trace" "$root/usr/bin/circxy" >/dev/null
    ! grep -Eq "$libraries" "$trace" || { echo "FAIL: a piped circxy opened the terminal's libraries:"; grep -E "$libraries" "$trace"; exit 1; }
    # on_terminal COMMAND...: the command on a terminal, lengths 3, 4 and 5
    # typed; sets screen (what it wrote there) and status.
    on_terminal() {
        status=0
        screen=$(printf '3\n4\n5\n' | env -i TERM=xterm-256color PATH=/usr/bin:/bin \
            script -qec "$(printf '%q ' "$@")" /dev/null 2>&1 | tr -d '\r') || status=$?
    }
    on_terminal strace -f -qq -e trace=open,openat -o "$trace" "$root/usr/bin/circlen"
    [ "$(grep -Ec "$libraries" "$trace")" -ge 2 ] || { echo "FAIL: circlen on a terminal did not open libedit and terminfo"; exit 1; }
    [[ $screen == *$'\e['*"RADIUS = 2.500000"* && $status -eq 0 ]] ||
        { echo "FAIL: circlen on a terminal (status $status) wrote:"; printf '%s\n' "$screen" | cat -v; exit 1; }
    if unshare -m true 2>/dev/null; then
        hidden=()
        for name in libedit.so.2 libtinfo.so.6; do
            hidden+=("$(realpath "$(ldconfig -p | awk -v name="$name" '$1 == name { print $NF; exit }')")")
        done
        # Without libedit the lines are read plainly on the coloured screen;
        # without both, on a plain one.
        # shellcheck disable=SC2016  # the inner shell expands its arguments
        on_terminal unshare -m sh -c 'mount --bind /dev/null "$1" && exec "$2"' sh "${hidden[0]}" "$root/usr/bin/circlen"
        [[ $screen == *$'\e['*"RADIUS = 2.500000"* && $status -eq 0 ]] ||
            { echo "FAIL: circlen on a terminal without libedit (status $status) wrote:"; printf '%s\n' "$screen" | cat -v; exit 1; }
        # shellcheck disable=SC2016
        on_terminal unshare -m sh -c 'mount --bind /dev/null "$1" && mount --bind /dev/null "$2" && exec "$3"' \
            sh "${hidden[@]}" "$root/usr/bin/circlen"
        [[ $screen == *"RADIUS = 2.500000"* && $screen != *$'\e'* && $status -eq 0 ]] ||
            { echo "FAIL: circlen on a terminal without its libraries (status $status) wrote:"; printf '%s\n' "$screen" | cat -v; exit 1; }
        terminal_checks=", the terminal's libraries loaded on a terminal alone, and a terminal without them"
    else
        echo "skipped: a terminal without its libraries (no private mount namespace here)"
        terminal_checks=", the terminal's libraries loaded on a terminal alone"
    fi
fi
echo "ok: $(basename "$package"): lintian, contents, and the installed programs' dialogues$terminal_checks"
