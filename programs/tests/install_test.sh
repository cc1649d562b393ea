#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that both programs and
# both manual pages land where users and man(1) look for them, and that the
# pages render without a warning.
#
#   install_test.sh BUILD_DIR
set -u
build=$1
. "$(dirname "$0")/testlib.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { fail "cmake --install failed"; finish; }
for file in bin/circxy bin/circlen share/man/man1/circxy.1 share/man/man1/circlen.1; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/circxy" ] && [ -x "$prefix/bin/circlen" ] || fail "the programs are not executable"
if command -v groff >/dev/null 2>&1; then
    for page in circxy circlen; do
        warnings=$(groff -man -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
        [ -z "$warnings" ] || fail "$page.1: $warnings"
    done
else
    echo "groff is not installed: the pages were not rendered"
fi
finish "installed into $prefix"
