include(GoogleTest)

# circ_add_gtest(<name> <source>... [LIBS <target>...]): a GoogleTest
# executable, linked to the shared main and to what all tests share
# (testing/), whose tests ctest runs one by one.
# Besides the public headers of its libraries it reaches the headers of its
# own folder ("streams.hpp") and, as the tests of a library in
# <library>/tests, that library's private src/ ("line.hpp").
# Without GoogleTest (libgtest-dev) the test is reported as skipped instead.
function(circ_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    if(NOT TARGET GTest::gtest_main)
        # The program stays a target, never built, so that what its folder
        # sets on it still applies.
        add_executable(${name} EXCLUDE_FROM_ALL ${arg_UNPARSED_ARGUMENTS})
        circ_skipped_test(${name} "GoogleTest was not found when this build was configured; install libgtest-dev")
        return()
    endif()
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} circ::testing GTest::gtest_main circ::warnings)
    get_filename_component(library ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests$" AND IS_DIRECTORY ${library}/src)
        target_include_directories(${name} PRIVATE ${library}/src)
    endif()
    target_compile_features(${name} PRIVATE cxx_std_20)
    # Under wine the first start of a program takes many seconds (the prefix
    # is made then, and the loader warms up): the listing gets the time.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()

# circ_skipped_test(<name> <reason>): a test that cannot run where this build
# runs, which ctest reports as skipped, with the reason as its output.
function(circ_skipped_test name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
