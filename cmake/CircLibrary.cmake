# circ_add_library(<name> <source>...): a static library of the project,
# target <name> with alias circ::<name>, whose headers are included from
# the project root ("console/console.hpp").
function(circ_add_library name)
    add_library(${name} STATIC ${ARGN})
    add_library(circ::${name} ALIAS ${name})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} PRIVATE circ::warnings)
    target_compile_features(${name} PUBLIC cxx_std_20)
endfunction()
