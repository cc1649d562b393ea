#!/usr/bin/env bash
# Checks the Debian package of the geometry library for other programs,
# libcirc-geometry-dev, as a developer gets it: lintian passes it with no
# error and no warning; unpacked into a scratch root it holds the header, the
# static library, the CMake package and the pkg-config file in Debian's
# multiarch folder, and the copyright file; and the example program
# (examples/geometry) builds against the unpacked files, through
# find_package(circ) and through pkg-config, and prints the exact results.
#
#   check_development_package.sh PACKAGE.deb
set -euo pipefail
package=$1
source=$(cd "$(dirname "$0")/.." && pwd)

. "$(dirname "$0")/package_lib.sh"
lintian_clean "$package"
unpack_package "$package"
arch=$(dpkg-deb -f "$package" Architecture)
multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
for file in usr/include/circ/geometry.hpp "usr/lib/$multiarch/libcirc-geometry.a" \
    "usr/lib/$multiarch/cmake/circ/circConfig.cmake" "usr/lib/$multiarch/pkgconfig/circ-geometry.pc" \
    usr/share/doc/libcirc-geometry-dev/copyright usr/share/doc/libcirc-geometry-dev/changelog.gz; do
    [ -f "$root/$file" ] || { echo "FAIL: $file is not in the package"; exit 1; }
done
if [ -n "$(find "$root" -path '*/bin/*')" ]; then
    echo "FAIL: the package holds programs"
    exit 1
fi

# The example, built on this machine against the unpacked files: only for
# the package of this machine's architecture.
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    echo "ok: $(basename "$package"): lintian and contents (the example is built for $(dpkg --print-architecture) only)"
    exit 0
fi
expected='circle: centre (2, 1.5), radius 2.5
collinear: no circle
equilateral triangle of side 1: radius 0.57735026918962573'
cmake -S "$source/examples/geometry" -B "$root/example" -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$root/example" >/dev/null
[ "$("$root/example/circle_example")" = "$expected" ] || { echo "FAIL: the CMake-built example"; exit 1; }
# shellcheck disable=SC2046  # pkg-config's flags are words
g++ -std=c++20 -o "$root/pc-example" "$source/examples/geometry/circle_example.cpp" \
    $(PKG_CONFIG_PATH="$root/usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs circ-geometry)
[ "$("$root/pc-example")" = "$expected" ] || { echo "FAIL: the pkg-config-built example"; exit 1; }
echo "ok: $(basename "$package"): lintian, contents, and the example built against it through CMake and pkg-config"
