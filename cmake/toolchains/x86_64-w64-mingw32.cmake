# Windows x86-64 from Debian's mingw-w64, in its posix thread model
# (g++-mingw-w64-x86-64-posix), which GoogleTest needs for std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# Libraries and headers of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# mingw-w64's C++ runtime (libstdc++, libgcc, winpthread) is no part of
# Windows: every program, the tests' too, carries it inside itself.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Built programs run under wine (wine64 runs 64-bit programs without the
# 32-bit wine that Debian's wine wrapper asks for); cmake/CircEmulator.cmake
# gives it a prefix of the build's own.
find_program(CIRC_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(CIRC_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_WINE})
endif()
