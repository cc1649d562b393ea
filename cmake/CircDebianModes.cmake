# Run by CPack after it made the Debian package (CPACK_PACKAGE_FILES): the
# modes of the package's three members (debian-binary, control.tar.gz,
# data.tar.gz) in its ar archive are those the builder's umask gave the
# files CPack wrote, 0664 under umask 002, 0600 under 077. They are set to
# 0644, as dpkg-deb writes them, so that the package's bytes do not depend
# on the umask. An ar member's header is 60 bytes: name (16), time (12),
# owner (6), group (6), mode (8, octal), size (10), and "`\n"; its data
# follows, padded to an even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE ${package} size)
    file(READ ${package} magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is not an ar archive")
    endif()
    set(offset 8)
    while(offset LESS size)
        file(READ ${package} header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 58 2 end)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
        endif()
        math(EXPR mode_offset "${offset} + 40")
        execute_process(COMMAND sh -c [[printf '100644  ' | dd of="$1" bs=1 seek="$2" conv=notrunc status=none]]
                                sh ${package} ${mode_offset} RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "${package}: the mode of the member at byte ${offset} could not be set")
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
