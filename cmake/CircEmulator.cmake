# Cross builds: how the build machine runs what was built, through
# CMAKE_CROSSCOMPILING_EMULATOR, which the toolchain file sets (wine for
# Windows, qemu's user-mode emulation for another Linux). ctest puts it before
# every test program; circ_runnable gives the tests' own child programs and
# the shell tests a command that goes through it too.

if(CMAKE_CROSSCOMPILING_EMULATOR AND CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # Wine keeps its state in a prefix, made on first use: this build's own
    # under the build folder, never the user's ~/.wine. The script makes it
    # once (wineboot, under a lock, for tests that start at the same time),
    # so that no test's output holds wine's first-run messages, and keeps
    # wine's own diagnostics out of what the programs write.
    set(CIRC_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " wine)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/wine.sh.in ${PROJECT_BINARY_DIR}/wine.sh
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE
                   @ONLY)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine.sh)
    # The prefix is made by the build, not by the first test: making it
    # takes seconds, which would count against the first test program's
    # listing of its tests.
    add_custom_command(OUTPUT ${CIRC_WINE_PREFIX}/.made COMMAND ${PROJECT_BINARY_DIR}/wine.sh
                       COMMENT "Making the wine prefix ${CIRC_WINE_PREFIX}")
    add_custom_target(wine_prefix ALL DEPENDS ${CIRC_WINE_PREFIX}/.made)
endif()

# circ_runnable(<target> <variable>): sets <variable> to the path by which a
# test starts the program <target>: its file, or in a cross build for another
# Linux, a script in ${PROJECT_BINARY_DIR}/emulated of the program's own name
# that runs it under the emulator (a program started by a test that runs
# under qemu does not go through qemu by itself). A Windows test starts a
# Windows program itself: both run under the same wine.
function(circ_runnable target variable)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR OR WIN32)
        set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
        return()
    endif()
    # The emulator runs under the program's name, through a link of that
    # name: the system names a process after the file it was started from,
    # so that whatever looks for the program by its name (ps, the terminal
    # tests) finds it.
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator_file)
    set(named ${PROJECT_BINARY_DIR}/emulated/as/${target})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/emulated/as)
    file(CREATE_LINK ${emulator_file} ${named} SYMBOLIC)
    set(emulator "'${named}' ")
    set(arguments ${CMAKE_CROSSCOMPILING_EMULATOR})
    list(REMOVE_AT arguments 0)
    foreach(word IN LISTS arguments)
        string(APPEND emulator "'${word}' ")
    endforeach()
    set(script ${PROJECT_BINARY_DIR}/emulated/${target})
    file(GENERATE OUTPUT ${script}
         CONTENT "#!/bin/sh\n# ${target} of this cross build, under its emulator.
exec ${emulator}'$<TARGET_FILE:${target}>' \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    set(${variable} ${script} PARENT_SCOPE)
endfunction()
