# Linux on IBM Z (s390x, big-endian), from Debian's cross compiler
# (g++-s390x-linux-gnu); the geometry alone, under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/geometry-only-linux.cmake)
