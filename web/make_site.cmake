# Puts the site together (run by cmake/WebSite.cmake at build time, as a script, with the list of
# its files): copies the calculation's module, the page's script and style sheets and the icons,
# and writes the page around the form's HTML, the manifest and the service worker, whose cache is
# named by the release and a hash of every other file.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

foreach(name source IN ZIP_LISTS COPIED COPIED_FROM)
    file(COPY_FILE ${source} ${SITE_DIR}/${name})
endforeach()

file(READ ${FORM_HTML} SITE_FORM)
set(manifest_icons)
foreach(size ${MANIFEST_ICON_SIZES})
    list(APPEND manifest_icons
         "{\"src\": \"icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
endforeach()
string(JOIN ", " SITE_ICONS ${manifest_icons})

# Each written file sees the ones before it: SITE_FILES names them and SITE_CONTENT_HASH hashes
# them, for the service worker, written last.
foreach(name ${WRITTEN})
    file(GLOB files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
    list(SORT files)
    set(hashes)
    foreach(file ${files})
        file(SHA256 ${SITE_DIR}/${file} hash)
        list(APPEND hashes "${hash} ${file}")
    endforeach()
    string(SHA256 SITE_CONTENT_HASH "${hashes}")
    string(SUBSTRING ${SITE_CONTENT_HASH} 0 16 SITE_CONTENT_HASH)
    list(TRANSFORM files PREPEND "\"")
    list(TRANSFORM files APPEND "\"")
    string(JOIN ", " SITE_FILES ${files})
    configure_file(${TEMPLATES}/${name}.in ${SITE_DIR}/${name} @ONLY)
endforeach()
