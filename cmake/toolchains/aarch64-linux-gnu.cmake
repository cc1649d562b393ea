# Linux on 64-bit ARM from Debian's cross compiler (g++-aarch64-linux-gnu).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# Libraries and headers of the target only: the cross compiler's own tree,
# and the multiarch folders where Debian's arm64 -dev packages put theirs
# (/usr/lib/aarch64-linux-gnu); programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Built programs run under qemu's user-mode emulation (qemu-user-static),
# which finds the target's dynamic loader and C library in the cross
# compiler's tree.
find_program(CIRC_QEMU NAMES qemu-aarch64-static qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(CIRC_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_QEMU} -L /usr/${triple})
endif()
