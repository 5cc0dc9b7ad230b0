# Puts the site together (run by cmake/WebSite.cmake at build time, as a script): copies the
# calculation's module, the page's script and style sheets and the icons, and writes the page
# around the form's HTML, the manifest and the service worker, whose cache is named by the release
# and a hash of every other file.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

get_filename_component(module_dir ${MODULE_JS} DIRECTORY)
file(COPY_FILE ${MODULE_JS} ${SITE_DIR}/${MODULE}.js)
file(COPY_FILE ${module_dir}/${MODULE}.wasm ${SITE_DIR}/${MODULE}.wasm)
file(COPY_FILE ${TEMPLATES}/page.js ${SITE_DIR}/page.js)
file(COPY_FILE ${TEMPLATES}/page.css ${SITE_DIR}/page.css)
file(COPY_FILE ${LAYOUT_CSS} ${SITE_DIR}/layout.css)
foreach(size ${ICON_SIZES})
    file(COPY_FILE ${ICONS_DIR}/icon-${size}.png ${SITE_DIR}/icon-${size}.png)
endforeach()

file(READ ${FORM_HTML} SITE_FORM)
configure_file(${TEMPLATES}/index.html.in ${SITE_DIR}/index.html @ONLY)

set(manifest_icons)
foreach(size ${MANIFEST_ICON_SIZES})
    list(APPEND manifest_icons
         "{\"src\": \"icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\"}")
endforeach()
string(JOIN ", " SITE_ICONS ${manifest_icons})
configure_file(${TEMPLATES}/manifest.webmanifest.in ${SITE_DIR}/manifest.webmanifest @ONLY)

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
configure_file(${TEMPLATES}/service-worker.js.in ${SITE_DIR}/service-worker.js @ONLY)
