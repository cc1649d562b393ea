# Linux on 32-bit ARM with hardware floating point (armhf, as on a Raspberry
# Pi), from Debian's cross compiler (g++-arm-linux-gnueabihf); the geometry
# alone, under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(triple arm-linux-gnueabihf)
set(qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/geometry-only-linux.cmake)
