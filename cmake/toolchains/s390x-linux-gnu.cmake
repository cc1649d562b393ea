# Linux on IBM Z (s390x, big-endian), from Debian's cross compiler (g++-s390x-linux-gnu). Only the geometry and
# its tests are built for it (CIRC_GEOMETRY_ONLY, which its presets set): they
# need nothing of the target but its C++ runtime.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(triple s390x-linux-gnu)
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

find_program(CIRC_QEMU NAMES qemu-s390x-static qemu-s390x NO_CMAKE_FIND_ROOT_PATH)
if(CIRC_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_QEMU} -L /usr/${triple})
endif()
