# What the Linux cross builds share: Debian's cross compiler for `triple`,
# the target's libraries and headers alone (the cross compiler's tree,
# /usr/${triple}, and any folders in `extra_roots`), the build machine's
# programs, and qemu-user for `qemu` (its name without -static), which finds
# the target's dynamic loader and C library in the cross compiler's tree.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${extra_roots})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(CIRC_QEMU NAMES ${qemu}-static ${qemu} NO_CMAKE_FIND_ROOT_PATH)
if(CIRC_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_QEMU} -L /usr/${triple})
endif()
