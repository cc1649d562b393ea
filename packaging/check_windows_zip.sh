#!/usr/bin/env bash
# Checks the Windows zip of circ as a user gets it: unzipped into a scratch
# folder it holds circxy.exe, circlen.exe, README.txt and LICENSE.txt, the
# texts with CR LF line ends, the licence with the notices of the mingw-w64
# runtime and winpthreads that the programs embed; and the unzipped programs, run under wine on
# piped answers, print their dialogues with CR LF line ends and end with
# the dialogue's status; and the zip is made again from the same build, its
# files made anew (their times now), and is the same bytes: every entry's
# time is the commit's.
#
#   check_windows_zip.sh ZIP WINE
#
# ZIP is in its build's packages/ folder (CPACK_PACKAGE_DIRECTORY); WINE
# runs a Windows program (the Windows build's wine.sh, with its prefix).
set -euo pipefail
zip=$(realpath "$1")
wine=$(realpath "$2")
build=$(dirname "$(dirname "$zip")")

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unzip -q "$zip" -d "$folder"
top=("$folder"/*)
[ ${#top[@]} -eq 1 ] && [ -d "${top[0]}" ] || { echo "FAIL: the zip does not hold one folder"; exit 1; }
for file in circxy.exe circlen.exe README.txt LICENSE.txt; do
    [ -f "${top[0]}/$file" ] || { echo "FAIL: $file is not in the zip"; exit 1; }
done
for text in README.txt LICENSE.txt; do
    # Every line, the last one too, ends in CR LF.
    lines=$(wc -l <"${top[0]}/$text")
    crlf_lines=$(grep -c $'\r$' "${top[0]}/$text" || true)
    [ "$lines" -gt 0 ] && [ "$crlf_lines" -eq "$lines" ] && [ -z "$(tail -c 1 "${top[0]}/$text" | tr -d '\n')" ] ||
        { echo "FAIL: $text has line ends other than CR LF"; exit 1; }
done

# The licence file carries the notices of the runtime that the static link
# puts into the programs, and not those of the rest of the toolchain (its
# headers, its tools).
for notice in 'Files: mingw-w64-crt/gdtoa/' 'Lucent Technologies' 'Files: mingw-w64-libraries/winpthreads/' \
    'License: expat' 'GCC Runtime Library Exception'; do
    grep -qF "$notice" "${top[0]}/LICENSE.txt" || { echo "FAIL: LICENSE.txt lacks '$notice'"; exit 1; }
done
! grep -qE 'mingw-w64-headers|mingw-w64-tools|GPL-2\+' "${top[0]}/LICENSE.txt" ||
    { echo "FAIL: LICENSE.txt holds notices of what the programs do not link"; exit 1; }

crlf() { sed 's/$/\r/'; }
expected_circxy=$(crlf <<'EOF_CIRCXY'
CIRCLE THROUGH THREE POINTS

Number the three points 1-3 (in any order).
Enter coordinates of points as specified below:

point 1 - x [3.121] ? point 1 - y [4.121] ? point 2 - x [1] ? point 2 - y [5] ? point 3 - x [-1.121] ? point 3 - y [4.121] ? 
radius of circle = 2.9985
circle center coordinates (x,y) = (1.0000, 2.0015)
EOF_CIRCXY
)
expected_no_circle=$(printf 'NO CIRCLE THROUGH THOSE POINTS - TWO OF THEM COINCIDE\r')

cd "${top[0]}"
circxy=$(printf '\r\n\r\n\r\n\r\n\r\n\r\n' | "$wine" circxy.exe)
[ "$circxy" = "$expected_circxy" ] || { echo "FAIL: the zipped circxy.exe wrote:"; printf '%s\n' "$circxy" | cat -A; exit 1; }
status=0
no_circle=$(printf '1\r\n2\r\n1\r\n2\r\n3\r\n4\r\n' | "$wine" circxy.exe 2>&1 >/dev/null) || status=$?
[ "$no_circle" = "$expected_no_circle" ] && [ "$status" -eq 1 ] ||
    { echo "FAIL: two coinciding points gave status $status and:"; printf '%s\n' "$no_circle" | cat -A; exit 1; }
circlen=$(printf '3\r\n4\r\n5\r\n' | "$wine" circlen.exe)
[[ $circlen == *$'RADIUS = 2.500000\r\nDIAMETER = 5.000000\r' ]] ||
    { echo "FAIL: the zipped circlen.exe wrote:"; printf '%s\n' "$circlen" | cat -A; exit 1; }
# The same commit, the files made again a second later: the same zip.
again=$(mktemp -d)
trap 'rm -rf "$folder" "$again"' EXIT
sleep 1
touch "$build"/programs/circxy/circxy.exe "$build"/programs/circlen/circlen.exe "$build"/packaging/*.txt
(cd "$build" && cpack -B "$again" >"$again/cpack.log" 2>&1) || { cat "$again/cpack.log"; exit 1; }
cmp "$zip" "$again/$(basename "$zip")" ||
    { echo "FAIL: the zip made again from the same commit is other bytes"; zipinfo -v "$zip" | grep -i 'modified' | head -4; exit 1; }
echo "ok: $(basename "$zip"): its files, the unzipped programs' dialogues under wine, and the same bytes made again"
