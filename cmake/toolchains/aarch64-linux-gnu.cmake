# Linux on 64-bit ARM from Debian's cross compiler (g++-aarch64-linux-gnu),
# under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(qemu qemu-aarch64)

# Debian's arm64 builds of the libraries the programs link (libedit,
# terminfo, libbsd, libmd), unpacked into a folder of their own by
# tools/arm64-libraries.sh, which the aarch64 presets name.
set(CIRC_ARM64_LIBRARIES "" CACHE PATH "Debian's arm64 libraries, unpacked (tools/arm64-libraries.sh)")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CIRC_ARM64_LIBRARIES)
set(arm64_library_folders ${CIRC_ARM64_LIBRARIES}/usr/lib/${triple} ${CIRC_ARM64_LIBRARIES}/lib/${triple})
if(CIRC_ARM64_LIBRARIES)
    # Where the linker finds them, by name too (a static link names each
    # archive), and what they need in turn.
    foreach(folder IN LISTS arm64_library_folders)
        string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -L${folder} -Wl,-rpath-link,${folder}")
    endforeach()
endif()

# Besides the cross compiler's tree: the unpacked arm64 libraries, and the
# multiarch folders where Debian's arm64 -dev packages put theirs when
# installed (/usr/lib/aarch64-linux-gnu).
set(extra_roots ${CIRC_ARM64_LIBRARIES} /)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross-linux.cmake)

# The programs that link the unpacked shared libraries (the tests) find
# them through the emulated loader's search path.
if(CIRC_QEMU AND CIRC_ARM64_LIBRARIES)
    list(JOIN arm64_library_folders ":" search_path)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E LD_LIBRARY_PATH=${search_path})
endif()
