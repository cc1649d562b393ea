# circ_add_library(<name> <source>...): a static library of the project,
# target <name> with alias circ::<name>. Its public headers lie in
# include/<name>/ of its folder and are included as "<name>/<header>.hpp";
# that include folder is all of it that its users' include path reaches. Its
# own sources (in src/, or for the platform in the folder of each system)
# include their private headers by bare name, which nothing outside the
# library reaches but its own tests (circ_add_gtest).
function(circ_add_library name)
    add_library(${name} STATIC ${ARGN})
    add_library(circ::${name} ALIAS ${name})
    target_link_libraries(${name} PRIVATE circ::warnings)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
endfunction()

# circ_private_headers(<target> <folder>...): <target>, a test, a fixture or a
# tool of a library, reaches the private headers in the given folders of the
# source tree (relative to the project root, e.g. geometry/src).
function(circ_private_headers target)
    foreach(folder IN LISTS ARGN)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/${folder})
    endforeach()
endfunction()
