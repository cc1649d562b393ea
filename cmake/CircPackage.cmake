# Packages made by CPack from this build (cpack in the build folder, or
# cmake --build <build> --target package): on Linux a Debian package for the
# processor built for (amd64, or arm64 from a cross build), on
# Windows a zip. Their version is the project's.

set(CPACK_PACKAGE_NAME circ)
set(CPACK_PACKAGE_VENDOR "The circ developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "circle through three points, from coordinates or from distances")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The programs' files only: the geometry library's files for other programs
# (the install component "development") are not the programs' package's.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
set(CPACK_CIRC_SOURCE_DIR ${PROJECT_SOURCE_DIR})  # for the scripts that CPack runs
# The package's times, and the programs' as strip writes them again: the
# last commit's (read by cpack when it starts, before the install).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CircPackageTime.cmake)

if(WIN32)
    # circxy.exe and circlen.exe (in the zip's folder itself: the windows
    # preset installs programs to "."), a README and the licence, as
    # Windows text files.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME circ-${PROJECT_VERSION}-windows-x86_64)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                   ${PROJECT_BINARY_DIR}/packaging/README.txt @ONLY NEWLINE_STYLE CRLF)
    # The licence file: this project's licence, then the notices of what
    # the static link puts into every program, as Debian's mingw-w64
    # packages give them: the mingw-w64 runtime's start-up code (public
    # domain) and the rest of its C runtime (ZPL 2.1), the formatted output
    # and number reading from gdtoa (Lucent, David M. Gay), and winpthreads
    # (expat, Lockless Inc.), whose licences ask for their notices in the
    # documentation of a binary; and a word on GCC's runtime libraries. The
    # parts are those a link map of the programs shows (x86_64-w64-mingw32-g++
    # -Wl,-Map); the notices of the rest of the copyright file (headers,
    # tools, other libraries) do not apply.
    set(CIRC_MINGW_NOTICES /usr/share/doc/mingw-w64-common/copyright
        CACHE FILEPATH "The notices of the mingw-w64 runtime and winpthreads (Debian's mingw-w64-common)")
    if(NOT EXISTS ${CIRC_MINGW_NOTICES})
        message(FATAL_ERROR "no ${CIRC_MINGW_NOTICES}: the zip's licence file needs the mingw-w64 runtime's "
                            "notices (Debian's mingw-w64-common, or set CIRC_MINGW_NOTICES)")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${CIRC_MINGW_NOTICES})
    include(${PROJECT_SOURCE_DIR}/cmake/CircWindowsNotices.cmake)
    circ_windows_notices(mingw_notices ${CIRC_MINGW_NOTICES} "*" "mingw-w64-crt/crt/*" "mingw-w64-crt/gdtoa/*"
                         "mingw-w64-crt/gdtoa/qnan.c" "mingw-w64-libraries/winpthreads/*"
                         "mingw-w64-libraries/winpthreads/include/pthread.h")
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
    string(APPEND licence "
========================================================================
Notices of the libraries linked into circxy.exe and circlen.exe
========================================================================

The programs are linked statically with parts of the runtime of the
mingw-w64 toolchain that built them: the mingw-w64 C runtime (its start-up
code, formatted output and number reading from gdtoa, and mathematical
functions) and its winpthreads library, whose notices follow as the
mingw-w64 project and Debian's mingw-w64-common give them (\"Files: *\" is
the C runtime as a whole; \"gdtoa/qnan.c\" covers strtodnrp.c too); and
GCC's runtime libraries (libgcc, libstdc++), which are licensed under the
GNU GPL version 3 with the GCC Runtime Library Exception, which allows such
programs to be distributed under terms of their own.

${mingw_notices}")
    string(REPLACE "\n" "\r\n" licence "${licence}")
    file(WRITE ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt "${licence}")
    install(FILES ${PROJECT_BINARY_DIR}/packaging/README.txt ${PROJECT_BINARY_DIR}/packaging/LICENSE.txt
            DESTINATION .)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR DEB)
    set(CIRC_PACKAGE_MAINTAINER "The circ developers <circ@example.org>"
        CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CIRC_PACKAGE_MAINTAINER})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # circ_VERSION_ARCHITECTURE.deb
    set(CPACK_DEBIAN_PACKAGE_SECTION math)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    # The extended description, after the summary line.
    set(CPACK_PACKAGE_DESCRIPTION
        "Two small console programs for people who measure things: the machinist,
the surveyor, the woodworker, the student. circxy asks for the x and y
coordinates of three points and prints the radius and the centre of the
circle through them; circlen asks for the three distances between three
points (on an arc, a broken wheel, a curved wall) and prints the radius and
the diameter. Every prompt offers a default, and the printed digits are
those of the exact circle through the values as typed.")
    # The architecture is that of the processor the build is for, in
    # Debian's names.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
    endif()
    # Linked dynamically (the package presets: package for amd64,
    # package-aarch64 for arm64), the package depends on the libraries that
    # the programs load, as dpkg-shlibdeps (dpkg-dev) finds them.
    if(CIRC_LINK STREQUAL "dynamic")
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
    # The terminal's libraries, loaded only where a terminal needs them
    # (platform/posix/loader.hpp), are not among those that the programs
    # name, so dpkg-shlibdeps cannot see them: the package depends on them
    # as it would on linked ones, at the versions that the libraries'
    # symbols files give for the routines called (el_wline, tigetnum...).
    if(CIRC_LOADS_LIBRARIES)
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libtinfo6 (>= 6)")
        if(CIRC_HAVE_LINE_EDITOR)
            string(PREPEND CPACK_DEBIAN_PACKAGE_DEPENDS "libedit2 (>= 3.1-20140620-0), ")
        endif()
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog
                   @ONLY)
    # What Debian wants beside what cmake --install puts: the manual pages
    # compressed, the copyright and changelog files.
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CircDebianFiles.cmake)
    # And the modes of the package's members, whatever the umask.
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CircDebianModes.cmake)
    set(CPACK_CIRC_BINARY_DIR ${PROJECT_BINARY_DIR})
    set(CPACK_CIRC_STRIP ${CMAKE_STRIP})
endif()

include(CPack)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(${PROJECT_SOURCE_DIR}/cmake/CircDevelopmentPackage.cmake)
endif()
