include(GoogleTest)

# circ_add_gtest(<name> <source>... [LIBS <target>...]): a GoogleTest
# executable, linked to the shared main and to what all tests share
# (testing/), whose tests ctest runs one by one.
# Besides the public headers of its libraries it reaches the headers of its
# own folder (console/tests/streams.hpp) and, as the tests of a library in
# <library>/tests, that library's private src/ (console/src/line.hpp), by
# their path from the root.
function(circ_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} circ::testing GTest::gtest_main circ::warnings)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    circ_private_folder(${name} ${folder})
    get_filename_component(library ${folder} DIRECTORY)
    if(folder MATCHES "/tests$" AND IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${library}/src)
        circ_private_folder(${name} ${library}/src)
    endif()
    target_compile_features(${name} PRIVATE cxx_std_20)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# circ_skipped_test(<name> <reason>): a test that cannot run where this build
# runs, which ctest reports as skipped, with the reason as its output.
function(circ_skipped_test name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()
