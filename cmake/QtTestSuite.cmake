# A QtTest suite of the window as one test, registered alike for every suite, as
# torvelin_gtest_suite registers GoogleTest's.
include_guard(GLOBAL)

# torvelin_qtest_suite(NAME SOURCES file... LINK target... LABELS label... SCREENS file)
#
# Builds the executable NAME from SOURCES with the project's warnings, linked with LINK and Qt
# Test, and adds it as the test NAME, under LABELS, within 120 seconds, on Qt's offscreen
# platform with the screens that the JSON file SCREENS describes.
function(torvelin_qtest_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "SCREENS" "SOURCES;LINK;LABELS")
    if(suite_UNPARSED_ARGUMENTS OR NOT suite_SOURCES OR NOT suite_LABELS OR NOT suite_SCREENS)
        message(FATAL_ERROR "torvelin_qtest_suite(${name}) needs SOURCES, LABELS and SCREENS, and "
                            "takes LINK besides: ${suite_UNPARSED_ARGUMENTS}")
    endif()
    add_executable(${name} ${suite_SOURCES})
    target_link_libraries(${name} PRIVATE ${suite_LINK} Qt6::Test torvelin_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${suite_LABELS}" TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${suite_SCREENS}")
endfunction()
