# The packages, made by cpack in the build folder (scripts/package-check.sh makes them from the
# package preset): `cpack -G DEB` the Debian package, `cpack -G RPM` the RPM, and
# `cpack --config CPackSourceConfig.cmake` the source tarball. The Windows zip and installer are
# set up in windows/package.cmake.
set(CPACK_PACKAGE_NAME torvelin)
set(CPACK_PACKAGE_VENDOR "Torvelin developers")
# Debian's Maintainer field must hold a mail address, and the project has none. RFC 2606 reserves
# the top-level domain .invalid for names that are plainly not real, so this one says that there
# is no address instead of making one up.
set(CPACK_PACKAGE_CONTACT "Torvelin developers <developers@torvelin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Induction motor calculator: rotor speed and torques")
# Lines of at most 80 columns, as Debian's and RPM's tools show them; a line feed ends each.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "From five parameters of an induction motor (supply frequency, pole pairs,\n"
    "stator voltage, referred inductive reactance, maximum power) Torvelin works\n"
    "out the angular speed of the rotor, the torque of the motor and the static\n"
    "load torque, as 16-bit integers with exact rounding and overflow checks.\n"
    "The interface is in Russian.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_STRIP_FILES ON)
# The folders that cpack makes have the modes that packages give them, whatever the builder's umask
# (installed files have theirs from install()).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# CPack puts the summary before it as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin and its translation at run time, so dpkg-shlibdeps cannot see
# that they are needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# The files of the Debian package and no others: no relocation, no links under /usr/lib/.build-id.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# Its build time and its files' times are SOURCE_DATE_EPOCH's, and the building host is named by
# none of its own.
string(CONCAT CPACK_RPM_SPEC_MORE_DEFINE
    "%define _build_id_links none\n%define packager ${CPACK_PACKAGE_CONTACT}\n"
    "%define use_source_date_epoch_as_buildtime 1\n%define clamp_mtime_to_source_date_epoch 1\n"
    "%define _buildhost reproducible")
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP "Applications/Engineering")
# rpmbuild finds the Requires from the libraries that the program links. The names of the
# packages with Qt's plugins and translations differ between RPM distributions; their Qt GUI
# library brings the platform plugins.
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_CHANGELOG_FILE ${TORVELIN_RPM_CHANGELOG})
# The folders that the package puts files into but does not own: the distribution's filesystem
# and icon theme packages do.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps)
foreach(size ${TORVELIN_ICON_SIZES})
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
         /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The source tarball: the source tree in one top folder, without the repository, the build
# folders, the page tests' tool that npm installs, and editors' leftovers. cpack adds the
# extension to the name.
set(CPACK_SOURCE_GENERATOR TGZ)
string(REGEX REPLACE "\\.tar\\.gz$" "" CPACK_SOURCE_PACKAGE_FILE_NAME ${TORVELIN_SOURCE_TARBALL})
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" source_dir "${PROJECT_SOURCE_DIR}")
set(ignored
    "^${source_dir}/\\.git(/|$)" "^${source_dir}/build[^/]*(/|$)" "^${source_dir}/out(/|$)"
    "^${source_dir}/tests/web/node_modules(/|$)"
    "\\.user$" "~$" "\\.swp$")
# CPackSourceConfig.cmake reads each string once more, escapes included.
string(REPLACE "\\" "\\\\" CPACK_SOURCE_IGNORE_FILES "${ignored}")

# What cpack leaves to the checkout's times, the file system's order and the builder's umask,
# made the same for every build: the files' times, the tarballs' order and modes, the .deb's
# members' modes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ReproducibleArchives.cmake)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows/package.cmake)
endif()
# Read by cpack before each generator: the time of cmake/SourceDate.cmake for what cpack and
# rpmbuild date, unless the caller gives one; then the generators' own settings.
set(project_config_more "${CPACK_PROJECT_CONFIG_FILE}")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @TORVELIN_SOURCE_DATE_EPOCH@)
endif()
if(NOT "@project_config_more@" STREQUAL "")
    include("@project_config_more@")
endif()
]] @ONLY)
unset(project_config_more)
include(CPack)
