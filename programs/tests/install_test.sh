#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that both programs and
# both manual pages land where users and man(1) look for them, and that the
# pages render without a warning.
#
#   install_test.sh BUILD_DIR
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/circxy bin/circlen share/man/man1/circxy.1 share/man/man1/circlen.1; do
    [ -e "$prefix/$file" ] || { echo "FAIL: $file is not installed"; exit 1; }
done
[ -x "$prefix/bin/circxy" ] && [ -x "$prefix/bin/circlen" ] || { echo "FAIL: the programs are not executable"; exit 1; }
if command -v groff >/dev/null 2>&1; then
    for page in circxy circlen; do
        warnings=$(groff -man -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
        [ -z "$warnings" ] || { echo "FAIL: $page.1: $warnings"; exit 1; }
    done
else
    echo "groff is not installed: the pages were not rendered"
fi
echo "ok: installed into $prefix"
