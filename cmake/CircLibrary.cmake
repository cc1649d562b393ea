# Header visibility. Every header is included by its path from the project
# root ("console/console.hpp", "console/src/line.hpp"), but a target's
# include path never holds the root itself: it holds folders of the build
# tree (include/<target>, private/<target>) whose links reach exactly the
# headers that target may use. A header is reachable only where a link to it
# was made, so a private header included from another target is not found.

# circ_private_folder(<target> <folder>): the sources of <target>, and no
# other target, may include the headers in <folder> (a folder of the source
# tree, relative to the project root, e.g. console/src). The folder is linked
# whole, so headers added to it later are reachable without a new configure.
function(circ_private_folder target folder)
    set(view ${PROJECT_BINARY_DIR}/private/${target})
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC RESULT failed)
    if(failed)
        # No symbolic links on this host: the root, so that the build still works.
        message(WARNING "cannot link ${folder} for ${target} (${failed}); its headers are reached from the root")
        set(view ${PROJECT_SOURCE_DIR})
    endif()
    target_include_directories(${target} PRIVATE ${view})
endfunction()

# circ_add_library(<name> <source>...): a static library of the project,
# target <name> with alias circ::<name>. Its public headers are the .hpp
# files of its own folder (console/console.hpp, console/stream.hpp); they are
# all that its users' include path reaches. Its sources also reach the
# headers of the folders they lie in (console/src), which stay private.
function(circ_add_library name)
    add_library(${name} STATIC ${ARGN})
    add_library(circ::${name} ALIAS ${name})
    target_link_libraries(${name} PRIVATE circ::warnings)
    target_compile_features(${name} PUBLIC cxx_std_20)

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(public ${PROJECT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${public})  # no link stays to a header that has gone
    file(MAKE_DIRECTORY ${public}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
    foreach(header IN LISTS headers)
        get_filename_component(file ${header} NAME)
        file(CREATE_LINK ${header} ${public}/${folder}/${file} SYMBOLIC COPY_ON_ERROR)
        if(NOT IS_SYMLINK ${public}/${folder}/${file})
            # A copy: configure again whenever the header changes, to renew it.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
        endif()
    endforeach()
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${public}>)

    set(own_folders "")
    foreach(source IN LISTS ARGN)
        get_filename_component(directory ${source} DIRECTORY)
        if(directory)
            list(APPEND own_folders ${folder}/${directory})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES own_folders)
    foreach(own IN LISTS own_folders)
        circ_private_folder(${name} ${own})
    endforeach()
endfunction()
