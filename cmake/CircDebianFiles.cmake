# Run by CPack after the install into the package's staging folder
# (CPACK_TEMPORARY_DIRECTORY) and before the Debian package is made from it:
# the files that Debian's policy asks for beside the programs and their
# manual pages.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})

# gzip -9n: the most compression, and no name or time stamp in the file, so
# that the same sources give the same package.
find_program(gzip gzip REQUIRED)
function(compress file)
    execute_process(COMMAND ${gzip} -9nf ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip ${file}: ${failed}")
    endif()
endfunction()

# CPack stripped the programs of their symbols; the compiler's notes go too,
# as Debian's own packaging strips them.
file(GLOB programs ${root}/bin/*)
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_CIRC_STRIP} --remove-section=.comment --remove-section=.note ${program}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "strip ${program}: ${failed}")
    endif()
endforeach()

file(GLOB pages ${root}/share/man/man1/*.1)
foreach(page IN LISTS pages)
    compress(${page})
endforeach()

file(MAKE_DIRECTORY ${doc})
file(COPY_FILE ${CPACK_CIRC_SOURCE_DIR}/packaging/debian/copyright ${doc}/copyright)
file(COPY_FILE ${CPACK_CIRC_BINARY_DIR}/packaging/changelog ${doc}/changelog)
compress(${doc}/changelog)

# dpkg-shlibdeps, which CPack runs for the Depends field of a dynamically
# linked package, looks for the libraries of the architecture it is told is
# the host's, and reads them with that architecture's objdump: for a cross
# build (arm64 on amd64) the package's, whose runtime libraries are then
# installed multiarch (/usr/lib/aarch64-linux-gnu).
if(NOT DEFINED ENV{DEB_HOST_ARCH})
    set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()

# The same sources give the same package: every time in it is that of the
# last commit (CPack takes SOURCE_DATE_EPOCH for the files' times and the
# archives' headers), unless the caller gave one.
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
