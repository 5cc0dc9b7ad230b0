# `cpack -G DEB` in the build folder makes the Debian package.
set(CPACK_PACKAGE_NAME torvelin)
set(CPACK_PACKAGE_VENDOR "Torvelin developers")
set(CPACK_PACKAGE_CONTACT "Torvelin developers <developers@torvelin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Induction motor calculator: rotor speed and torques")
set(CPACK_PACKAGE_DESCRIPTION
    "From five parameters of an induction motor (supply frequency, pole pairs, stator voltage,\n"
    "referred inductive reactance, maximum power) Torvelin works out the angular speed of the\n"
    "rotor, the torque of the motor and the static load torque, as 16-bit integers with exact\n"
    "rounding and overflow checks. The interface is in Russian.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# CPack puts the summary before it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://torvelin.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin and its translation at run time, so dpkg-shlibdeps cannot see
# that they are needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/package.cmake)
endif()
include(CPack)
