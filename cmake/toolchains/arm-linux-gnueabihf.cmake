# Linux on 32-bit ARM with hardware floating point (armhf, as on a Raspberry
# Pi), from Debian's cross compiler (g++-arm-linux-gnueabihf), under
# qemu-arm. Only the geometry and its tests are built for it
# (CIRC_GEOMETRY_ONLY, which its presets set), linked statically: they need
# nothing of the target but its C++ runtime.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabihf)
set(qemu qemu-arm)
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)
