#!/usr/bin/env bash
# Checks that a Debian package is reproducible: the same commit, cloned into
# another folder and built again with PRESET (package, the default, for
# amd64; package-aarch64 for arm64), gives a package of the same bytes as
# PACKAGE.deb (made from this tree's committed state, by that preset), and
# so it does when cloned and built under each of the umasks 022, 002 and
# 077. The package's times come from the commit (SOURCE_DATE_EPOCH), its
# files' modes are Debian's whatever the umask (cmake/CircDebianFiles.cmake),
# and dpkg-buildflags maps the source folder's path out of the debug
# information.
# The clone takes a copy of this tree's unpacked arm64 libraries, when there
# are any (build-aarch64-libraries, tools/arm64-libraries.sh), at the same
# place in it: their headers' paths then lie in the clone, as in a tree of
# its own, and are mapped out of the debug information with it.
#
#   check_reproducible.sh PACKAGE.deb [PRESET]
set -euo pipefail
package=$(realpath "$1")
preset=${2:-package}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    echo "note: the tree has uncommitted changes; the second build is of the commit alone"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mask in 022 002 077; do
    (
        umask "$mask"
        git clone --quiet --no-hardlinks . "$work/$mask/circ"
        [ ! -d build-aarch64-libraries ] || cp -a build-aarch64-libraries "$work/$mask/circ/build-aarch64-libraries"
        cd "$work/$mask/circ"
        cmake --preset "$preset" -B "$work/$mask/build" >/dev/null
        cmake --build "$work/$mask/build" >/dev/null
        cd "$work/$mask/build" && cpack >cpack.log 2>&1 || { cat cpack.log; exit 1; }
    )
    again=$(ls "$work/$mask"/build/packages/*.deb)
    if ! cmp "$package" "$again"; then
        echo "FAIL: a build of the same commit under umask $mask gives another package (was $(basename "$package") made after the last commit?)"
        diff <(dpkg-deb -c "$package") <(dpkg-deb -c "$again") || true
        diff <(dpkg-deb -I "$package") <(dpkg-deb -I "$again") || true
        exit 1
    fi
    rm -rf "${work:?}/$mask"
done
echo "ok: $(basename "$package"): builds in other folders under umasks 022, 002 and 077 give the same bytes ($(sha256sum <"$package" | cut -c1-16))"
