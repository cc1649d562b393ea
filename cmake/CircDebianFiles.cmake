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

# The licence is the copyright file, in Debian's format, which names it
# and its holders; the LICENSE that cmake --install puts there would be a
# second copy (lintian: extra-license-file).
file(MAKE_DIRECTORY ${doc})
file(REMOVE ${doc}/LICENSE)
file(COPY_FILE ${CPACK_CIRC_SOURCE_DIR}/packaging/debian/copyright ${doc}/copyright)
file(COPY_FILE ${CPACK_CIRC_BINARY_DIR}/packaging/changelog ${doc}/changelog)
compress(${doc}/changelog)

# The modes Debian gives, whatever the builder's umask (which the folders
# that the install made, the copies and the compressed files took): every
# folder and program 0755, every other file 0644. The same sources then
# give the same package under umask 022, 002 or 077.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
list(APPEND entries ${CPACK_TEMPORARY_DIRECTORY})
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
        list(APPEND executable ${entry})
    else()
        list(APPEND readable ${entry})
    endif()
endforeach()
file(CHMOD ${readable} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(CHMOD ${executable} ${programs} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                 WORLD_READ WORLD_EXECUTE)

# dpkg-shlibdeps, which CPack runs for the Depends field of a dynamically
# linked package, looks for the libraries of the architecture it is told is
# the host's, and reads them with that architecture's objdump: for a cross
# build (arm64 on amd64) the package's, whose runtime libraries are then
# installed multiarch (/usr/lib/aarch64-linux-gnu).
if(NOT DEFINED ENV{DEB_HOST_ARCH})
    set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
