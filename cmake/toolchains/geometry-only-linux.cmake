# What the toolchains of the geometry-only cross builds share (s390x, armhf):
# Debian's cross compiler for `triple`, a static link, and qemu-user for
# `qemu` (its name without -static). Only the geometry and its tests are
# built for these targets (CIRC_GEOMETRY_ONLY, which their presets set): they
# need nothing of the target but its C++ runtime.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# Linked statically, the programs run under qemu's user-mode emulation
# without the target's dynamic loader.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -static")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(CIRC_QEMU NAMES ${qemu}-static ${qemu} NO_CMAKE_FIND_ROOT_PATH)
if(CIRC_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_QEMU} -L /usr/${triple})
endif()
