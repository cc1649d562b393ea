# Linux on IBM Z (s390x, big-endian), from Debian's cross compiler
# (g++-s390x-linux-gnu), under qemu-s390x. Only the geometry and its tests
# are built for it (CIRC_GEOMETRY_ONLY, which its presets set), linked
# statically: they need nothing of the target but its C++ runtime.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
