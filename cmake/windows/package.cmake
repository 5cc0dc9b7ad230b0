# `cpack -G "ZIP;NSIS"` in the Windows build folder makes the portable zip and the installer.
# Both hold torvelin.exe and torvelin-cli.exe, a short read-me in Russian, the licences and a
# note on the source, side by side.
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/COPYING COPYING.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/COPYING.txt DESTINATION .)
# Qt is linked into torvelin.exe: its licence goes with it, and SOURCE.txt says where the source
# of both is (this version's tarball, which holds the Qt patches, and the Debian qt6-base it was
# built from), which a user needs to relink the program with another Qt.
include(${CMAKE_CURRENT_LIST_DIR}/../QtInside.cmake)
file(READ ${TORVELIN_LGPL3_TEXT} lgpl) # with Windows line ends, as COPYING.txt
string(REPLACE "\n" "\r\n" lgpl "${lgpl}")
file(CONFIGURE OUTPUT LGPL-3.txt CONTENT "${lgpl}" @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/SOURCE.txt.in SOURCE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LGPL-3.txt ${CMAKE_CURRENT_BINARY_DIR}/SOURCE.txt
        DESTINATION .)

# The zip's name, without the extension that cpack adds; the installer gets its own in
# windows/package-names.cmake.
string(REGEX REPLACE "\\.zip$" "" CPACK_PACKAGE_FILE_NAME ${TORVELIN_WINDOWS_ZIP})
string(REGEX REPLACE "\\.exe$" "" installer_file_name ${TORVELIN_WINDOWS_INSTALLER})
configure_file(${CMAKE_CURRENT_LIST_DIR}/package-names.cmake.in package-names.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/package-names.cmake)

set(CPACK_PACKAGE_INSTALL_DIRECTORY Torvelin)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Torvelin)
# Per machine, into the 64-bit Program Files; the Start-menu entry is the program's Russian name.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${TORVELIN_NAME}")
set(CPACK_NSIS_DISPLAY_NAME "${TORVELIN_NAME}")
# CPack's installer script in Russian only, without a Start-menu folder: the one shortcut sits in
# the Start menu's Programs itself. (NSIS's single quotes: CPack does not pass double ones on.)
include(${CMAKE_CURRENT_LIST_DIR}/nsis-template.cmake)
string(CONFIGURE [[  CreateShortCut '$SMPROGRAMS\\@TORVELIN_NAME@.lnk' '$INSTDIR\\torvelin.exe']]
       CPACK_NSIS_CREATE_ICONS_EXTRA @ONLY)
string(CONFIGURE [[  Delete '$SMPROGRAMS\\@TORVELIN_NAME@.lnk']] CPACK_NSIS_DELETE_ICONS_EXTRA @ONLY)
set(CPACK_NSIS_INSTALLED_ICON_NAME torvelin.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/ui/torvelin.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/ui/torvelin.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# A 64-bit installer for the 64-bit program, with Unicode for the Russian names above. Without
# SetDateSave, each File would keep its file's time in the installer: CPack writes
# NSIS.InstallOptions.ini, which the installer carries, at packing time, so every installer would
# differ. Installed files get the time of installation instead.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include FileFunc.nsh\nSetDateSave off")
# Apps and features shows the program's size and opens its folder. CPack writes these strings into
# its configuration as CMake code, which reads them again: backslashes and the macro's $ are
# escaped for that second reading.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [[
  WriteRegStr SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torvelin' 'InstallLocation' '$INSTDIR'
  \${GetSize} '$INSTDIR' '/S=0K' $0 $1 $2
  IntFmt $0 '0x%08X' $0
  WriteRegDWORD SHCTX 'Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Torvelin' 'EstimatedSize' '$0']])
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
