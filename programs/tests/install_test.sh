#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that both programs and
# both manual pages land where users and man(1) look for them, that the
# licence file --version names is there, and that the pages render without
# a warning.
#
#   install_test.sh BUILD_DIR [EMULATOR...]
#
# EMULATOR runs the installed programs of a cross build (qemu-user).
set -u
build=$1
shift
emulator=("$@")
. "$(dirname "$0")/testlib.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install failed"; finish; }
for file in bin/circxy bin/circlen share/man/man1/circxy.1 share/man/man1/circlen.1; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/circxy" ] && [ -x "$prefix/bin/circlen" ] || fail "the programs are not executable"
# --version names the licence under the prefix configured; installed here
# it is under the scratch prefix in its place.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
for program in circxy circlen; do
    named=$("${emulator[@]}" "$prefix/bin/$program" --version | sed -n '4p')
    named=${named%.}
    case $named in
        "$configured"/*) cmp -s "$prefix/${named#"$configured"/}" "$(dirname "$0")/../../LICENSE" ||
            fail "$program --version names $named, which the install does not hold as the licence" ;;
        *) fail "$program --version names '$named', not a file under $configured" ;;
    esac
done
if command -v groff >/dev/null 2>&1; then
    for page in circxy circlen; do
        warnings=$(groff -man -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
        [ -z "$warnings" ] || fail "$page.1: $warnings"
    done
else
    echo "groff is not installed: the pages were not rendered"
fi
finish "installed into $prefix"
