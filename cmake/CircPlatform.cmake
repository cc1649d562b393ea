# The platform library (platform/): one target, `platform`, for the system
# the build is for. What configure found for it is kept in the cache, for
# the rest of the build and for a script that checks a configure (cmake -N
# -LA does not list these; they are in the build folder's CMakeCache.txt):
#   CIRC_HAVE_TERMINFO        ON where terminal colours are built in (terminfo)
#   CIRC_HAVE_LINE_EDITOR     ON where lines typed at a terminal go through libedit
#   CIRC_LINE_EDITOR_MISSING  the Debian packages whose absence left the editor out
#   CIRC_LINK                 static or dynamic: how the programs are linked
#   CIRC_LINK_WHY             for dynamic: asked (CIRC_STATIC_LINK=OFF) or failed
#                             (a static link with CIRC_STATIC_ARCHIVES failed)
#   CIRC_STATIC_ARCHIVES      the archives a static program takes in for the platform
#   CIRC_LOADS_LIBRARIES      ON where a dynamic program loads the terminal's
#                             libraries where a terminal first needs them
# and printed once, together, at the end.
#
# Two libraries of the system, each optional: the build goes on without it
# and says so, and names the Debian package that brings it. find_path and
# find_library search again at every configure while they found nothing, so
# that a library installed later is found by configuring the same build
# folder again.

function(circ_platform_value name value help)
    set(${name} "${value}" CACHE INTERNAL "${help}")
endfunction()

if(EMSCRIPTEN)
    # A web page's module (platform/web/): the C locale, no terminal, no
    # files. Nothing to find, and no program to link.
    circ_add_library(platform common/stream_line.cpp web/files.cpp web/locale.cpp web/output.cpp web/read.cpp
                     web/terminal.cpp)
    target_include_directories(platform PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    circ_platform_value(CIRC_HAVE_TERMINFO OFF "terminal colours built in (terminfo)")
    circ_platform_value(CIRC_HAVE_LINE_EDITOR OFF "lines typed at a terminal read through libedit")
    circ_platform_value(CIRC_LOADS_LIBRARIES OFF "the terminal's libraries loaded where a terminal needs them")
    message(STATUS "circ: platform: a web page's (no terminal, no files)")
    return()
endif()

if(WIN32)
    set(system windows)
else()
    set(system posix)
endif()
circ_add_library(platform
    common/stream_line.cpp
    ${system}/files.cpp
    ${system}/locale.cpp
    ${system}/output.cpp
    ${system}/pieces.cpp
    ${system}/read.cpp
    ${system}/screen.cpp
    ${system}/terminal.cpp
)
# The sources' own headers, by their folder: common/ for every system.
target_include_directories(platform PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

set(have_terminfo OFF)
set(have_editor OFF)
set(editor_missing "")
set(static_archives "")   # what a static program names, for the platform
set(shared_libraries "")  # what a dynamic one links, or loads
if(WIN32)
    target_sources(platform PRIVATE windows/system_message.cpp)
else()
    # The terminal session, the record of the dialogue and the history need
    # nothing but POSIX.
    target_sources(platform PRIVATE posix/cursor.cpp posix/history.cpp posix/record.cpp posix/session.cpp
                                    posix/stream.cpp)

    # The terminal's description (terminfo, from ncurses): whether the
    # terminal shows colours. Without it the dialogue is never coloured.
    find_path(CIRC_TERM_INCLUDE_DIR term.h)
    find_library(CIRC_TERMINFO NAMES tinfo ncurses curses)
    if(CIRC_TERM_INCLUDE_DIR AND CIRC_TERMINFO)
        set(have_terminfo ON)
        # As system headers wherever they are found (a cross build's are in a
        # folder of its own): the project's warnings are not theirs to meet.
        target_include_directories(platform SYSTEM PRIVATE ${CIRC_TERM_INCLUDE_DIR})
        get_filename_component(terminfo_name ${CIRC_TERMINFO} NAME_WE)
        string(REGEX REPLACE "^lib" "" terminfo_name ${terminfo_name})
        list(APPEND static_archives ${terminfo_name})
        list(APPEND shared_libraries ${CIRC_TERMINFO})
    endif()
    if(have_terminfo)
        target_sources(platform PRIVATE posix/terminfo.cpp)
    else()
        target_sources(platform PRIVATE posix/terminfo_none.cpp)
    endif()

    # The line editor (libedit), which needs terminfo too. Without it a
    # terminal is read in its own line discipline: Backspace, Ctrl-U, Ctrl-W
    # and Ctrl-D, but no cursor keys and no history.
    option(CIRC_LINE_EDITOR "Read lines at a terminal through libedit where it is found" ON)
    if(CIRC_LINE_EDITOR)
        find_path(CIRC_HISTEDIT_INCLUDE_DIR histedit.h)
        find_library(CIRC_LIBEDIT edit)
        if(NOT have_terminfo)
            list(APPEND editor_missing libncurses-dev)
        endif()
        if(NOT CIRC_HISTEDIT_INCLUDE_DIR OR NOT CIRC_LIBEDIT)
            list(APPEND editor_missing libedit-dev)
        endif()
        if(NOT editor_missing)
            set(have_editor ON)
        endif()
    endif()
    if(have_editor)
        target_sources(platform PRIVATE posix/editor.cpp posix/libedit.cpp)
        # A system header (histedit.h's history() hides its struct history
        # under -Wshadow).
        target_include_directories(platform SYSTEM PRIVATE ${CIRC_HISTEDIT_INCLUDE_DIR})
        # A static program names every archive: Debian's libedit needs
        # libbsd, and libbsd needs libmd.
        list(PREPEND static_archives edit)
        list(APPEND static_archives bsd md)
        list(PREPEND shared_libraries ${CIRC_LIBEDIT})
    else()
        target_sources(platform PRIVATE posix/line_discipline.cpp)
    endif()
endif()

# The static link that CIRC_STATIC_LINK asks for (see the top-level
# CMakeLists.txt and bench/startup.sh) is made where a test program with the
# archives above links statically. A result is kept only while the list of
# archives is the one it was found with, and a failure is not kept at all: a
# configure after the missing archives were installed checks again.
include(CheckCXXSourceCompiles)
if(NOT "${static_archives}" STREQUAL "${CIRC_STATIC_LINK_CHECKED_WITH}")
    unset(CIRC_CAN_LINK_STATICALLY CACHE)
endif()
set(link dynamic)
set(link_why asked)
if(CIRC_STATIC_LINK)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static)
    set(CMAKE_REQUIRED_LIBRARIES ${static_archives})
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles(
        "#include <cmath>\n#include <cstdio>\nint main(int n, char**) { std::printf(\"%f\", std::acos(n / 2.0)); }"
        CIRC_CAN_LINK_STATICALLY)
    if(CIRC_CAN_LINK_STATICALLY)
        set(link static)
        set(link_why "")
        set(CIRC_STATIC_LINK_CHECKED_WITH "${static_archives}" CACHE INTERNAL "the archives of the static link check")
    else()
        unset(CIRC_CAN_LINK_STATICALLY CACHE)
        set(link_why failed)
    endif()
endif()

# The terminal's libraries: linked in a static program; a dynamic one on
# ELF loads each where a terminal first needs it (dlopen, by the soname that
# configure reads from the library), so that a dialogue on files and pipes
# starts without them (platform/posix/loader.hpp). Where the sonames cannot
# be read (not ELF), they are linked as usual. readelf reads the ELF files of
# every processor, a cross build's too.
set(loads OFF)
if(link STREQUAL "dynamic" AND shared_libraries AND CMAKE_READELF)
    set(loads ON)
    set(sonames "")
    foreach(library IN LISTS shared_libraries)
        execute_process(COMMAND ${CMAKE_READELF} -d ${library} OUTPUT_VARIABLE dynamic ERROR_QUIET
                        RESULT_VARIABLE failed)
        if(failed OR NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
            set(loads OFF)
        endif()
        list(APPEND sonames ${CMAKE_MATCH_1})
    endforeach()
endif()
if(loads)
    set(terminfo_soname "")
    set(libedit_soname "")
    if(have_editor)
        list(GET sonames 0 libedit_soname)
    endif()
    list(GET sonames -1 terminfo_soname)
    target_compile_definitions(platform PRIVATE CIRC_LOAD_LIBRARIES CIRC_TERMINFO_NAME="${terminfo_soname}"
                                                CIRC_LIBEDIT_NAME="${libedit_soname}")
    target_link_libraries(platform PRIVATE ${CMAKE_DL_LIBS})
elseif(link STREQUAL "static")
    # By name, so that the tests, which link dynamically, take the shared
    # libraries. The terminfo entries are still read from the system's
    # terminfo directories at run time.
    target_link_libraries(platform PRIVATE ${static_archives})
else()
    target_link_libraries(platform PRIVATE ${shared_libraries})
endif()

circ_platform_value(CIRC_HAVE_TERMINFO ${have_terminfo} "terminal colours built in (terminfo)")
circ_platform_value(CIRC_HAVE_LINE_EDITOR ${have_editor} "lines typed at a terminal read through libedit")
circ_platform_value(CIRC_LINE_EDITOR_MISSING "${editor_missing}" "the packages whose absence left the editor out")
circ_platform_value(CIRC_LINK ${link} "how the programs are linked: static or dynamic")
circ_platform_value(CIRC_LINK_WHY "${link_why}" "why dynamic: asked, or failed (the static link check)")
circ_platform_value(CIRC_STATIC_ARCHIVES "${static_archives}" "the archives a static program takes in")
circ_platform_value(CIRC_LOADS_LIBRARIES ${loads} "the terminal's libraries loaded where a terminal needs them")

# The summary, from the values above.
if(NOT WIN32)
    if(have_terminfo)
        message(STATUS "circ: terminal colours: on (terminfo: ${CIRC_TERMINFO})")
    else()
        message(STATUS "circ: terminal colours: off (terminfo not found; install libncurses-dev for them)")
    endif()
    if(have_editor)
        message(STATUS "circ: line editor: on (libedit: ${CIRC_LIBEDIT})")
    elseif(NOT CIRC_LINE_EDITOR)
        message(STATUS "circ: line editor: off (CIRC_LINE_EDITOR=OFF)")
    elseif(have_terminfo)
        message(STATUS "circ: line editor: off (libedit not found; install libedit-dev for it)")
    else()
        list(JOIN editor_missing " and " packages)
        message(STATUS "circ: line editor: off (it needs terminfo; install ${packages} for it)")
    endif()
endif()
list(JOIN static_archives ", " archives)
if(link STREQUAL "static")
    if(archives)
        message(STATUS "circ: link: static (${archives})")
    else()
        message(STATUS "circ: link: static")
    endif()
elseif(link_why STREQUAL "failed")
    message(STATUS "circ: link: dynamic (a static link with the archives of: ${archives} failed; "
                   "on Debian, the -dev packages of these libraries bring them)")
else()
    message(STATUS "circ: link: dynamic (CIRC_STATIC_LINK=OFF)")
endif()
if(loads)
    list(JOIN sonames ", " names)
    message(STATUS "circ: terminal libraries: loaded where a terminal needs them (${names})")
endif()
