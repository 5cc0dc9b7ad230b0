# For the build that carries Qt inside the program (Windows): the text of Qt's licence,
# the LGPL-3, and the Debian qt6-base source version Qt was built from, which the scripts that
# build Qt pass in (scripts/windows.sh), so that the notices can name them.
include_guard(GLOBAL)
find_file(TORVELIN_LGPL3_TEXT LGPL-3 PATHS /usr/share/common-licenses NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(TORVELIN_QT_SOURCE_VERSION "" CACHE STRING "The Debian qt6-base source version Qt was built from")
if(NOT TORVELIN_QT_SOURCE_VERSION)
    message(FATAL_ERROR "TORVELIN_QT_SOURCE_VERSION is not set (scripts/windows.sh sets it)")
endif()
