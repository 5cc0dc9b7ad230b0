# What names the program: set here once and passed on to the code (a generated header), the
# desktop entry, the metainfo, the packages and the scripts.
#
# Run as a script (`cmake -P cmake/Identity.cmake`) it prints the same facts as shell
# assignments, for the scripts to evaluate.
set(TORVELIN_VERSION 1.0.0)
# The program's name, as its users know it: the title of the window and of the page (with the
# period the form has always had), the desktop entry, the metainfo, the Windows resources and
# installer.
set(TORVELIN_NAME "Торвелин")
set(TORVELIN_TITLE "${TORVELIN_NAME}.")
# Who holds the copyright, as the programs' notices and the packages name it.
set(TORVELIN_COPYRIGHT "2026 Torvelin developers")
set(TORVELIN_APP_ID org.torvelin.Torvelin)
# The sizes, in pixels, of the rendered icons: hicolor themes and the Windows icon pick among them.
set(TORVELIN_ICON_SIZES 16 32 48 64 128 256)
# The sizes the window itself carries for its frame and the task switcher, which never show it at
# 256 px; that size alone would cost the start 0.3 MB.
set(TORVELIN_WINDOW_ICON_SIZES 16 32 48 64 128)
# The larger ones a web app manifest names, for home screens and app launchers.
set(TORVELIN_WEB_ICON_SIZES 192 512)
# The files published beside the program: the source tarball, which the packages, the page and the
# Windows notes name, and the Windows portable zip (which unpacks into a folder of its name
# without .zip) and installer.
set(TORVELIN_SOURCE_TARBALL torvelin-${TORVELIN_VERSION}.tar.gz)
set(TORVELIN_WINDOWS_ZIP torvelin-${TORVELIN_VERSION}-windows-x64.zip)
set(TORVELIN_WINDOWS_INSTALLER torvelin-${TORVELIN_VERSION}-setup.exe)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    string(JOIN " " sizes ${TORVELIN_ICON_SIZES})
    string(JOIN " " window_sizes ${TORVELIN_WINDOW_ICON_SIZES})
    string(JOIN " " web_sizes ${TORVELIN_WEB_ICON_SIZES})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "TORVELIN_VERSION=${TORVELIN_VERSION} TORVELIN_NAME='${TORVELIN_NAME}' TORVELIN_TITLE='${TORVELIN_TITLE}' TORVELIN_APP_ID=${TORVELIN_APP_ID} TORVELIN_ICON_SIZES='${sizes}' TORVELIN_WINDOW_ICON_SIZES='${window_sizes}' TORVELIN_WEB_ICON_SIZES='${web_sizes}' TORVELIN_SOURCE_TARBALL=${TORVELIN_SOURCE_TARBALL} TORVELIN_WINDOWS_ZIP=${TORVELIN_WINDOWS_ZIP} TORVELIN_WINDOWS_INSTALLER=${TORVELIN_WINDOWS_INSTALLER}")
endif()
