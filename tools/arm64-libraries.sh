#!/usr/bin/env bash
# Unpacks Debian's arm64 builds of the libraries the programs link (the line
# editor, terminfo, and what a static link of them needs) into a folder that
# the aarch64 cross build searches, without installing anything of arm64 on
# the build machine. Adds the arm64 architecture to apt's sources when it is
# missing (root only). Does nothing when the folder is complete already.
#
#   tools/arm64-libraries.sh FOLDER
set -euo pipefail
root=$1
[ -f "$root/.complete" ] && exit 0

packages=(libedit-dev libedit2 libncurses-dev libncurses6 libncursesw6 libtinfo6 libbsd-dev libbsd0 libmd-dev libmd0)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    dpkg --add-architecture arm64
    apt-get update -q
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && apt-get download -q "${packages[@]/%/:arm64}" >/dev/null); then
    apt-get update -q
    (cd "$work" && apt-get download -q "${packages[@]/%/:arm64}" >/dev/null)
fi
rm -rf "$root"
mkdir -p "$root"
for deb in "$work"/*.deb; do
    dpkg-deb -x "$deb" "$root"
done
# Links to the libraries given as absolute paths name the build machine's
# files: made relative to the folder.
find "$root" -type l | while read -r link; do
    target=$(readlink "$link")
    if [[ $target == /* ]]; then
        ln -sfn "$root$target" "$link"
    fi
done
# Linker scripts (libbsd.so is one) name their libraries by absolute paths
# too: made to point into the folder.
find "$root" -name '*.so' -type f | while read -r library; do
    if head -c 200 "$library" | grep -q 'GNU ld script\|INPUT\|GROUP'; then
        sed -i -E "s#([ (])(/usr)?/lib/#\1$root\2/lib/#g" "$library"
    fi
done
touch "$root/.complete"
echo "arm64 libraries unpacked into $root"
