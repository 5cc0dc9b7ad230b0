# A GoogleTest suite as one test, registered alike for the calculation, the words, the form, the
# command line and the Windows program. It lives with the calculation, whose own build registers
# its suite too.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)

# torvelin_gtest_suite(NAME SOURCES file... LINK target... LABELS label... [OWN_MAIN] [ARGS arg...]
#                      [TEST test] [TIMEOUT seconds] [WORKING_DIRECTORY dir])
#
# Builds the executable NAME from SOURCES with the project's warnings, linked with LINK and
# GoogleTest's main, and adds it as the test NAME (or TEST), under LABELS, within TIMEOUT seconds
# (120 unless given), run in WORKING_DIRECTORY if given. OWN_MAIN: the sources have their own
# main, which takes the ARGS the test passes. The test names its target, so a cross build runs it
# under CMAKE_CROSSCOMPILING_EMULATOR (node, wine).
function(torvelin_gtest_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "OWN_MAIN" "TEST;TIMEOUT;WORKING_DIRECTORY"
                          "SOURCES;LINK;LABELS;ARGS")
    if(suite_UNPARSED_ARGUMENTS OR NOT suite_SOURCES OR NOT suite_LABELS)
        message(FATAL_ERROR "torvelin_gtest_suite(${name}) needs SOURCES and LABELS, and takes "
                            "LINK, OWN_MAIN, ARGS, TEST, TIMEOUT and WORKING_DIRECTORY besides: "
                            "${suite_UNPARSED_ARGUMENTS}")
    endif()
    find_package(GTest REQUIRED)
    add_executable(${name} ${suite_SOURCES})
    if(suite_OWN_MAIN)
        target_link_libraries(${name} PRIVATE ${suite_LINK} GTest::gtest torvelin_warnings)
    else()
        target_link_libraries(${name} PRIVATE ${suite_LINK} GTest::gtest_main torvelin_warnings)
    endif()
    # Emscripten compiles without exception support unless asked. GoogleTest for WebAssembly is
    # built with it (scripts/web.sh), and so are its suites; the libraries they link are not, as
    # the page's module links them: nothing on its path throws or catches.
    if(EMSCRIPTEN)
        target_compile_options(${name} PRIVATE -fexceptions)
        target_link_options(${name} PRIVATE "SHELL:-s DISABLE_EXCEPTION_CATCHING=0")
    endif()
    if(NOT suite_TEST)
        set(suite_TEST ${name})
    endif()
    if(NOT suite_TIMEOUT)
        set(suite_TIMEOUT 120)
    endif()
    if(suite_WORKING_DIRECTORY)
        add_test(NAME ${suite_TEST} COMMAND ${name} ${suite_ARGS}
                 WORKING_DIRECTORY ${suite_WORKING_DIRECTORY})
    else()
        add_test(NAME ${suite_TEST} COMMAND ${name} ${suite_ARGS})
    endif()
    set_tests_properties(${suite_TEST} PROPERTIES LABELS "${suite_LABELS}" TIMEOUT ${suite_TIMEOUT})
endfunction()
