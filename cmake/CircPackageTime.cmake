# Read by cpack when it starts (CPACK_PROJECT_CONFIG_FILE): every time in
# the package, the Debian package's or the Windows zip's, is that of the
# last commit, unless the caller gave one (SOURCE_DATE_EPOCH, which CPack
# takes for the files' times and the archives' headers, and strip for the
# time stamp of a Windows program it writes again). The same commit then
# gives the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    find_program(git git)
    if(git)
        execute_process(COMMAND ${git} log -1 --format=%ct WORKING_DIRECTORY ${CPACK_CIRC_SOURCE_DIR}
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    else()
        message(WARNING "not a git checkout: the package's times are the files' own")
    endif()
endif()
