# A GoogleTest suite as one test, registered alike for the calculation, the words, the form and
# the command line. It lives with the calculation, whose own build registers its suite too.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)

# torvelin_gtest_suite(NAME SOURCES file... LINK target... LABELS label... [OWN_MAIN] [ARGS arg...])
#
# Builds the executable NAME from SOURCES with the project's warnings, linked with LINK and
# GoogleTest's main, and adds it as the test NAME, under LABELS, within 120 seconds. OWN_MAIN:
# the sources have their own main, which takes the ARGS the test passes. The test names its
# target, so a cross build runs it under CMAKE_CROSSCOMPILING_EMULATOR (node, wine).
function(torvelin_gtest_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "OWN_MAIN" "" "SOURCES;LINK;LABELS;ARGS")
    if(suite_UNPARSED_ARGUMENTS OR NOT suite_SOURCES OR NOT suite_LABELS)
        message(FATAL_ERROR "torvelin_gtest_suite(${name}) needs SOURCES and LABELS, and takes "
                            "LINK, OWN_MAIN and ARGS besides: ${suite_UNPARSED_ARGUMENTS}")
    endif()
    find_package(GTest REQUIRED)
    add_executable(${name} ${suite_SOURCES})
    if(suite_OWN_MAIN)
        target_link_libraries(${name} PRIVATE ${suite_LINK} GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${suite_LINK} GTest::gtest_main)
    endif()
    torvelin_warnings(${name})
    add_test(NAME ${name} COMMAND ${name} ${suite_ARGS})
    set_tests_properties(${name} PROPERTIES LABELS "${suite_LABELS}" TIMEOUT 120)
endfunction()
