# The web page, built by Debian's Emscripten (package emscripten): its
# toolchain file, with node itself as the emulator that runs the tests'
# modules (emcmake would add a flag that node 20 refuses). Emscripten's own
# JavaScript tools find their modules through NODE_PATH, which Debian keeps
# in /usr/share/nodejs: the compiler and the linker are started with it.
set(CIRC_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${CIRC_EMSCRIPTEN_TOOLCHAIN})
    message(FATAL_ERROR "circ: the web page needs Emscripten (${CIRC_EMSCRIPTEN_TOOLCHAIN} is missing); "
                        "install emscripten")
endif()
find_program(CIRC_NODE NAMES node nodejs)
if(NOT CIRC_NODE)
    message(FATAL_ERROR "circ: the web page's build and tests need node; install nodejs")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CIRC_NODE} CACHE FILEPATH "node, which runs the modules built for it")
include(${CIRC_EMSCRIPTEN_TOOLCHAIN})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sSINGLE_FILE=1 -sEXIT_RUNTIME=1")
