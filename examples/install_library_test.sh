#!/usr/bin/env bash
# The geometry library as another program uses it: the build's development
# component installed into a scratch prefix, the example program in
# examples/geometry built against it outside the tree, once through its CMake
# package (find_package(circ), circ::geometry) and once through pkg-config
# (circ-geometry), and run. Also: the programs' own install (the default
# component) holds none of it. Exits 0 when all checks hold, 1 when one
# fails, 77 when pkg-config is missing.
#
#   install_library_test.sh BUILD_DIR EXAMPLE_DIR CXX [CXXFLAGS]
#
# CXXFLAGS are those the library was compiled with, which a program that
# links it needs too (the sanitizers' builds: their runtime).
set -u
build=$1 example=$2 cxx=$3 cxxflags=${4:-}
. "$(dirname "$0")/../programs/tests/testlib.sh"
need pkg-config
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" --component development >/dev/null ||
    { fail "cmake --install --component development failed"; finish; }
[ -f "$prefix/include/circ/geometry.hpp" ] || fail "no include/circ/geometry.hpp"
libs=$(find "$prefix" -name libcirc-geometry.a)
[ -n "$libs" ] || fail "no libcirc-geometry.a"
[ -n "$(find "$prefix" -name circConfig.cmake)" ] || fail "no circConfig.cmake"
[ -n "$(find "$prefix" -name circ-geometry.pc)" ] || fail "no circ-geometry.pc"
[ -z "$(find "$prefix" -path '*/bin/*' -o -name '*.1')" ] || fail "the development component holds programs or pages"

expected='circle: centre (2, 1.5), radius 2.5
collinear: no circle
equilateral triangle of side 1: radius 0.57735026918962573'

# Through the CMake package, from a folder outside the tree.
cp -r "$example" "$scratch/example"
if cmake -S "$scratch/example" -B "$scratch/cmake-build" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/log" 2>&1 &&
    cmake --build "$scratch/cmake-build" >>"$scratch/log" 2>&1; then
    out=$("$scratch/cmake-build/circle_example") || fail "the CMake-built example failed"
    [ "$out" = "$expected" ] || fail "the CMake-built example wrote: $out"
else
    fail "the example did not build through find_package(circ): $(cat "$scratch/log")"
fi

# Through pkg-config.
pcdir=$(dirname "$(find "$prefix" -name circ-geometry.pc | head -n 1)")
flags=$(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs circ-geometry) || fail "pkg-config knows no circ-geometry"
# shellcheck disable=SC2086  # the flags are words
if "$cxx" -std=c++20 $cxxflags -o "$scratch/pc-example" "$scratch/example/circle_example.cpp" $flags \
    2>"$scratch/log"; then
    out=$("$scratch/pc-example") || fail "the pkg-config-built example failed"
    [ "$out" = "$expected" ] || fail "the pkg-config-built example wrote: $out"
else
    fail "the example did not build with pkg-config's flags ($flags): $(cat "$scratch/log")"
fi

# The programs' install, the default component, takes none of it.
cmake --install "$build" --prefix "$scratch/runtime" --component Unspecified >/dev/null ||
    fail "cmake --install --component Unspecified failed"
[ -z "$(find "$scratch/runtime" -name '*.a' -o -name '*.hpp' -o -name '*.pc' -o -name '*.cmake')" ] ||
    fail "the programs' component holds the library's files"
finish "the example built and ran against the installed library"
