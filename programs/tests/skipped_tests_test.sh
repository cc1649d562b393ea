#!/usr/bin/env bash
# Checks the list of skipped tests that ctest prints after a run
# (cmake/skipped_tests.sh) on a log of every kind of test output: passed,
# failed, skipped by CMake at configure, by a shell test (77) and by
# GoogleTest, with and without a package named, and with CR LF line ends
# (wine); a passing test that merely prints the word is not counted.
set -u
. "$(dirname "$0")/testlib.sh"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
mkdir -p "$build/Testing/Temporary"

# entry NUMBER NAME OUTPUT: a test's part of ctest's log.
entry() {
    printf '%s/9 Testing: %s\n%s/9 Test: %s\nCommand: "x"\nDirectory: /x\n"%s" start time: Jan 01 00:00 UTC\n' \
        "$1" "$2" "$1" "$2" "$2"
    printf 'Output:\n----------------------------------------------------------\n%s\n<end of output>\n' "$3"
    printf 'Test time =   0.01 sec\n----------------------------------------------------------\nTest Passed.\n\n'
}
{
    echo "Start testing: Jan 01 00:00 UTC"
    echo "----------------------------------------------------------"
    entry 1 Geometry.Passes "[ RUN      ] Geometry.Passes
[       OK ] Geometry.Passes (0 ms)"
    entry 2 platform.editor "skipped: this build has no line editor (install libedit-dev)"
    entry 3 terminal.circxy.xterm "skipped: xterm is not installed (install xterm)"
    entry 4 Editor.WaitsForTheEnd "[ RUN      ] Editor.WaitsForTheEnd
/src/editor_test.cpp:258: Skipped
strace is not installed, or may not trace here
(install strace)
[  SKIPPED ] Editor.WaitsForTheEnd (0 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Editor.WaitsForTheEnd"
    entry 5 terminal.circlen.editing "skipped: needs the line editor, which this build has not (install libedit-dev)"
    entry 6 SameBits.Apex "$(printf '[ RUN      ] SameBits.Apex\r\n/src/same_bits_test.cpp:236: Skipped\r\nwine: not glibc\r\n[  SKIPPED ] SameBits.Apex (0 ms)\r')"
    entry 7 drawing.svg "ok: the drawing; no test was skipped: a line that says so"
    entry 8 install "FAIL: bin/circxy is not installed"
    entry 9 manual.examples "skipped: the install test checks a Unix install tree"
} >"$build/Testing/Temporary/LastTest.log.tmp"

expected='Skipped tests, and why:
  platform.editor: this build has no line editor (install libedit-dev)
  terminal.circxy.xterm: xterm is not installed (install xterm)
  Editor.WaitsForTheEnd: strace is not installed, or may not trace here (install strace)
  terminal.circlen.editing: needs the line editor, which this build has not (install libedit-dev)
  SameBits.Apex: wine: not glibc
  manual.examples: the install test checks a Unix install tree
circ: 6 tests skipped, for want of libedit-dev (2), xterm (1), strace (1); 2 for other reasons (above)'
actual=$("$tests_dir/../../cmake/skipped_tests.sh" "$build")
[ "$actual" = "$expected" ] || { fail "the list of skipped tests"; diff <(echo "$expected") <(echo "$actual"); }

# Skipped for no package: said so. (The log as ctest leaves it after the
# run, without .tmp.)
mv "$build/Testing/Temporary/LastTest.log.tmp" "$build/full.log"
entry 1 Allocation.Counted "skipped: AddressSanitizer replaces malloc" >"$build/Testing/Temporary/LastTest.log"
actual=$("$tests_dir/../../cmake/skipped_tests.sh" "$build")
[ "$actual" = "Skipped tests, and why:
  Allocation.Counted: AddressSanitizer replaces malloc
circ: 1 test skipped, none for want of a package (the reasons above)" ] || fail "one skip for no package: $actual"

# When no test was skipped: nothing.
mv "$build/full.log" "$build/Testing/Temporary/LastTest.log"
sed -i '/Testing: platform.editor/,$d' "$build/Testing/Temporary/LastTest.log"
actual=$("$tests_dir/../../cmake/skipped_tests.sh" "$build")
[ -z "$actual" ] || fail "a run with no test skipped lists: $actual"
finish "the skipped tests listed with their reasons and packages"
