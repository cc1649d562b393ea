include(GoogleTest)

# circ_add_gtest(<name> <source>... [LIBS <target>...]): a GoogleTest
# executable, linked to the shared main, whose tests ctest runs one by one.
function(circ_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBS")
    add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main circ::warnings)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_features(${name} PRIVATE cxx_std_20)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
