# The compiler and linker flags that Debian builds its packages with, as
# dpkg-buildflags (from dpkg-dev) gives them with every hardening feature
# asked for: -O2 -g, the stack protector, _FORTIFY_SOURCE, format checks, and
# a full RELRO with immediate binding (-z relro -z now); and the programs as
# position-independent executables. dpkg-buildflags runs in the source
# folder, so that the paths it maps for the debug information
# (-ffile-prefix-map) are those of this tree and the binaries do not depend
# on where it lies (the build identifier, which stays in the stripped
# programs, is a hash of everything linked, debug information included). The package preset asks for it; the developer's builds
# keep the plain flags.
option(CIRC_DEBIAN_BUILD_FLAGS "Compile and link with Debian's packaging flags (dpkg-buildflags, hardening=+all)" OFF)
if(NOT CIRC_DEBIAN_BUILD_FLAGS)
    return()
endif()

find_program(CIRC_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT CIRC_DPKG_BUILDFLAGS)
    unset(CIRC_DPKG_BUILDFLAGS CACHE)
    message(FATAL_ERROR "CIRC_DEBIAN_BUILD_FLAGS needs dpkg-buildflags: install dpkg-dev")
endif()
# A cross build takes the flags of the architecture it builds for (Debian's
# name for it, from the toolchain's GNU triplet: arm64 for aarch64-linux-gnu),
# as Debian's own cross builds do.
set(host_architecture "")
set(architecture_note "")
if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE)
    find_program(CIRC_DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
    execute_process(COMMAND ${CIRC_DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
                    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE failed)
    if(failed OR NOT architecture)
        message(FATAL_ERROR "dpkg-architecture knows no Debian architecture for ${CMAKE_LIBRARY_ARCHITECTURE}")
    endif()
    set(host_architecture DEB_HOST_ARCH=${architecture})
    set(architecture_note " (${architecture})")
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${host_architecture}
                            ${CIRC_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind}: ${failed}")
    endif()
endforeach()
# Normal variables, which stand before the cache's flags for every target of
# the project, so that a new configure does not add them twice.
# The build folder's path is mapped out too, after the source folder's (the
# last map that matches wins), wherever the folder lies.
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS} -ffile-prefix-map=${PROJECT_BINARY_DIR}=/build")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "circ: Debian's build flags${architecture_note}: ${debian_CPPFLAGS} ${debian_CXXFLAGS} | ${debian_LDFLAGS} | PIE")
