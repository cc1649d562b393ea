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
        circ_skipped_test(${name} "GoogleTest was not found when this build was configured (install libgtest-dev)")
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

# After every ctest run of this build, the skipped tests with their reasons
# and a line that counts them by the package they want (skipped_tests.sh,
# which reads the run's log). ctest reads CTestCustom.cmake from the build
# folder it tests.
find_program(CIRC_SH sh)
if(CIRC_SH)
    file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
         "set(CTEST_CUSTOM_POST_TEST\n"
         "    \"\\\"${CIRC_SH}\\\" \\\"${PROJECT_SOURCE_DIR}/cmake/skipped_tests.sh\\\" \\\"${CMAKE_BINARY_DIR}\\\"\")\n")
endif()

# The tools that the tests drive, each with its Debian package: a test whose
# tool is missing is skipped, and says so; configure names them all at once.
# Searched for again at every configure until found. The Windows build's
# tests run no such tool.
if(NOT WIN32)
    find_program(CIRC_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)  # Debian's own, which has ezdxf
    find_program(CIRC_PYTHON3 python3)
    set(missing "")
    foreach(tool_package tmux:tmux script:bsdutils Xvfb:xvfb xterm:xterm xdotool:xdotool xwininfo:x11-utils
                         import:imagemagick rsvg-convert:librsvg2-bin groff:groff-base strace:strace python3:python3
                         pkg-config:pkg-config)
        string(REPLACE ":" ";" tool_package ${tool_package})
        list(GET tool_package 0 tool)
        list(GET tool_package 1 package)
        string(MAKE_C_IDENTIFIER ${tool} variable)
        find_program(CIRC_TOOL_${variable} ${tool})
        if(NOT CIRC_TOOL_${variable})
            list(APPEND missing "${tool} (${package})")
        endif()
    endforeach()
    if(CIRC_PYTHON3)
        execute_process(COMMAND ${CIRC_PYTHON3} -c "import ezdxf" RESULT_VARIABLE no_ezdxf OUTPUT_QUIET ERROR_QUIET)
        if(no_ezdxf)
            list(APPEND missing "ezdxf (python3-ezdxf)")
        endif()
    endif()
    if(missing)
        list(JOIN missing ", " missing)
        message(STATUS "circ: test tools: missing ${missing}; the tests that drive them are skipped")
    else()
        message(STATUS "circ: test tools: all found")
    endif()
endif()
