# The Debian package of the geometry library for other programs,
# libcirc-geometry-dev: the install component "development" (the header,
# the static library, the CMake package and the pkg-config file), with the
# same maintainer, version, copyright and changelog as the programs'
# package. Made by cpack --config CPackConfigDevelopment.cmake in the build
# folder, after the programs' package's configuration (CPackConfig.cmake),
# whose settings it takes and changes.
set(circ_development_config ${PROJECT_BINARY_DIR}/CPackConfigDevelopment.cmake)
file(WRITE ${circ_development_config} "\
include(\${CMAKE_CURRENT_LIST_DIR}/CPackConfig.cmake)
set(CPACK_PACKAGE_NAME libcirc-geometry-dev)
set(CPACK_DEBIAN_PACKAGE_NAME libcirc-geometry-dev)
set(CPACK_DEBIAN_PACKAGE_SOURCE circ)
set(CPACK_INSTALL_CMAKE_PROJECTS \"${PROJECT_BINARY_DIR};${PROJECT_NAME};development;/\")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS \"\")
set(CPACK_DEBIAN_PACKAGE_MULTIARCH same)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY \"circle through three points: the geometry library for programs\")
set(CPACK_PACKAGE_DESCRIPTION \"The plane geometry of circxy and circlen for programs of one's own: the
circle through three points and the radius from three distances, each the
exact result for the values given rounded once, with exact decisions and no
state. A static C++20 library with its header <circ/geometry.hpp>, a CMake
package (find_package(circ) gives circ::geometry) and a pkg-config file
(circ-geometry).\")
")
