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

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    add_executable(exe_resources_test windows/exe_resources_test.cpp)
    target_link_libraries(exe_resources_test PRIVATE torvelin_identity GTest::gtest version)
    target_link_options(exe_resources_test PRIVATE -municode)
    torvelin_warnings(exe_resources_test)
    add_test(NAME exe_resources COMMAND exe_resources_test $<TARGET_FILE_NAME:torvelin>
             WORKING_DIRECTORY $<TARGET_FILE_DIR:torvelin>)
    set_tests_properties(exe_resources PROPERTIES LABELS ui TIMEOUT 60)

    # Starts the program and needs the X session with a window manager (scripts/lib/wine-session.sh).
    add_executable(window_frame_test windows/window_frame_test.cpp)
    target_link_libraries(window_frame_test PRIVATE GTest::gtest)
    target_link_options(window_frame_test PRIVATE -municode)
    torvelin_warnings(window_frame_test)
    add_test(NAME window_frame COMMAND window_frame_test $<TARGET_FILE_NAME:torvelin>
             WORKING_DIRECTORY $<TARGET_FILE_DIR:torvelin>)
    set_tests_properties(window_frame PROPERTIES LABELS ui TIMEOUT 90)
endif()
