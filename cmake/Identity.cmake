# What names the program: set here once and passed on to the code (a generated header), the
# desktop entry, the metainfo, the packages and the scripts.
#
# Run as a script (`cmake -P cmake/Identity.cmake`) it prints the same facts as shell
# assignments, for the scripts to evaluate.
set(TORVELIN_VERSION 1.0.0)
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

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    string(JOIN " " sizes ${TORVELIN_ICON_SIZES})
    string(JOIN " " window_sizes ${TORVELIN_WINDOW_ICON_SIZES})
    string(JOIN " " web_sizes ${TORVELIN_WEB_ICON_SIZES})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo
        "TORVELIN_VERSION=${TORVELIN_VERSION} TORVELIN_APP_ID=${TORVELIN_APP_ID} TORVELIN_ICON_SIZES='${sizes}' TORVELIN_WINDOW_ICON_SIZES='${window_sizes}' TORVELIN_WEB_ICON_SIZES='${web_sizes}'")
endif()
