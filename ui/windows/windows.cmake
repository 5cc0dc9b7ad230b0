# torvelin.exe as Windows users expect it: no console window, and the icon, version information
# and manifest (per-monitor DPI awareness, UTF-8 code page) in its resources.
set_target_properties(torvelin PROPERTIES WIN32_EXECUTABLE ON)
# Stripped where it is built, so that the tests run the exe that is shipped.
target_link_options(torvelin PRIVATE -s)

# The .ico is made of the same PNGs as the window icon.
find_program(TORVELIN_CONVERT convert REQUIRED)
set(pngs)
foreach(size ${TORVELIN_ICON_SIZES})
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/data/icons/icon-${size}.png)
endforeach()
set(TORVELIN_ICO ${CMAKE_CURRENT_BINARY_DIR}/torvelin.ico)
add_custom_command(OUTPUT ${TORVELIN_ICO}
    COMMAND ${TORVELIN_CONVERT} ${pngs} ${TORVELIN_ICO}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon")

# The manifest and the .rc name the program and its version as cmake/Identity.cmake sets them.
set(TORVELIN_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/torvelin.manifest)
configure_file(windows/torvelin.manifest.in ${TORVELIN_MANIFEST} @ONLY)
configure_file(windows/torvelin.rc.in torvelin.rc @ONLY)
target_sources(torvelin PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/torvelin.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/torvelin.rc PROPERTIES
    OBJECT_DEPENDS "${TORVELIN_ICO};${TORVELIN_MANIFEST}")

# Suites with their own wmain (UTF-16 arguments), given the program's name, run in its folder.
if(BUILD_TESTING)
    torvelin_gtest_suite(exe_resources_test
        SOURCES windows/exe_resources_test.cpp
        LINK torvelin_identity version
        OWN_MAIN ARGS $<TARGET_FILE_NAME:torvelin> WORKING_DIRECTORY $<TARGET_FILE_DIR:torvelin>
        TEST exe_resources TIMEOUT 60
        LABELS ui)
    # Starts the program and needs the X session with a window manager (scripts/lib/wine-session.sh).
    torvelin_gtest_suite(window_frame_test
        SOURCES windows/window_frame_test.cpp
        OWN_MAIN ARGS $<TARGET_FILE_NAME:torvelin> WORKING_DIRECTORY $<TARGET_FILE_DIR:torvelin>
        TEST window_frame TIMEOUT 90
        LABELS ui)
    target_link_options(exe_resources_test PRIVATE -municode)
    target_link_options(window_frame_test PRIVATE -municode)
endif()
