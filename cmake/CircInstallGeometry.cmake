# The geometry for other programs. cmake --install puts the library as
# libcirc-geometry.a and its header as <circ/geometry.hpp> (the name it has
# in the tree, geometry/geometry.hpp, is the project's own), with a CMake
# package (find_package(circ) gives the target circ::geometry) and a
# pkg-config file (circ-geometry), all in the install component
# "development", which the programs' package does not take
# (CPACK_INSTALL_CMAKE_PROJECTS in cmake/CircPackage.cmake).
include(CMakePackageConfigHelpers)

# The libraries' folder: GNUInstallDirs' for the prefix configured, and in
# the Debian package's build the multiarch folder that Debian's packages use
# (lib/x86_64-linux-gnu), where pkg-config's cross wrappers look too.
set(circ_library_dir ${CMAKE_INSTALL_LIBDIR})
if(CIRC_DEBIAN_BUILD_FLAGS AND CMAKE_LIBRARY_ARCHITECTURE)
    set(circ_library_dir lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(circ_geometry_file ${CMAKE_STATIC_LIBRARY_PREFIX}circ-geometry${CMAKE_STATIC_LIBRARY_SUFFIX})
# Position-independent, so that a shared library may take it in too.
set_target_properties(geometry PROPERTIES OUTPUT_NAME circ-geometry POSITION_INDEPENDENT_CODE ON)
install(TARGETS geometry ARCHIVE DESTINATION ${circ_library_dir} COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/geometry/include/geometry/geometry.hpp
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/circ RENAME geometry.hpp COMPONENT development)

# Both files find the prefix from where they lie, so that an install under
# any prefix (cmake --install --prefix, a package's staging folder) works.
set(circ_package_dir ${circ_library_dir}/cmake/circ)
set(circ_pkgconfig_dir ${circ_library_dir}/pkgconfig)
file(RELATIVE_PATH circ_package_up /prefix/${circ_package_dir} /prefix)
file(RELATIVE_PATH circ_pkgconfig_up /prefix/${circ_pkgconfig_dir} /prefix)
string(REGEX REPLACE "/$" "" circ_package_up "${circ_package_up}")
string(REGEX REPLACE "/$" "" circ_pkgconfig_up "${circ_pkgconfig_up}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/circConfig.cmake.in ${PROJECT_BINARY_DIR}/package/circConfig.cmake @ONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/circConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
configure_file(${PROJECT_SOURCE_DIR}/cmake/circ-geometry.pc.in ${PROJECT_BINARY_DIR}/package/circ-geometry.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/circConfig.cmake ${PROJECT_BINARY_DIR}/package/circConfigVersion.cmake
        DESTINATION ${circ_package_dir} COMPONENT development)
install(FILES ${PROJECT_BINARY_DIR}/package/circ-geometry.pc DESTINATION ${circ_pkgconfig_dir}
        COMPONENT development)

# The test: an example program outside the tree (examples/geometry) built
# against the installed package, through CMake and through pkg-config.
if(CIRC_BUILD_TESTS)
    if(CMAKE_CROSSCOMPILING OR WIN32)
        circ_skipped_test(install.library "the example is built and run on the build machine, natively")
    else()
        add_test(NAME install.library
                 COMMAND ${PROJECT_SOURCE_DIR}/examples/install_library_test.sh ${PROJECT_BINARY_DIR}
                         ${PROJECT_SOURCE_DIR}/examples/geometry ${CMAKE_CXX_COMPILER} "${CMAKE_CXX_FLAGS}")
        set_tests_properties(install.library PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
    endif()
endif()
