# CPack's own NSIS script, changed where a Russian user of a one-window program expects other:
# its pages in Russian only, the shortcut directly in the Start menu's Programs (no folder, no
# Start-menu page), and the vendor's key removed with the program's. Made from the script of the
# CMake in use, so that everything else stays as CPack writes it; a change in that script that
# these edits no longer fit stops the configuration.
set(_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${_template} _script)

function(_nsis_cut from to replacement)
    string(FIND "${_script}" "${from}" begin)
    string(FIND "${_script}" "${to}" end)
    if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
        message(FATAL_ERROR "${_template} has changed: no «${from}» … «${to}»")
    endif()
    string(LENGTH "${to}" length)
    math(EXPR end "${end} + ${length}")
    string(SUBSTRING "${_script}" 0 ${begin} before)
    string(SUBSTRING "${_script}" ${end} -1 after)
    set(_script "${before}${replacement}${after}" PARENT_SCOPE)
endfunction()

# Russian is the only language, so the installer never falls back to English.
_nsis_cut([[  !insertmacro MUI_LANGUAGE "English"]] [[!insertmacro MUI_LANGUAGE "Welsh"]]
          [[  !insertmacro MUI_LANGUAGE "Russian"]])
# No Start-menu page: the shortcut has its fixed place.
_nsis_cut([[  !define MUI_STARTMENUPAGE_REGISTRY_ROOT]] [[MUI_PAGE_STARTMENU Application $STARTMENU_FOLDER]] "")
_nsis_cut([[  !insertmacro MUI_STARTMENU_WRITE_BEGIN Application]]
          [[CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk" "$INSTDIR\@CPACK_NSIS_UNINSTALL_NAME@.exe"]]
          [[@CPACK_NSIS_CREATE_ICONS_EXTRA@]])
_nsis_cut([[  Push "StartMenu"]] [[Push "$STARTMENU_FOLDER"
  Call ConditionalAddToRegistry]] "")
_nsis_cut([[  !insertmacro MUI_STARTMENU_WRITE_END]] [[MUI_STARTMENU_WRITE_END]] "")
_nsis_cut([[  !insertmacro MUI_STARTMENU_GETFOLDER Application $MUI_TEMP]] [[secondStartMenuDeleteLoopDone:]]
          [[@CPACK_NSIS_DELETE_ICONS_EXTRA@]])
# The key that holds the program's own key goes too, once it is empty.
_nsis_cut([[  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"]]
          [[DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"]]
          [[  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"]])

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${_script}")
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
