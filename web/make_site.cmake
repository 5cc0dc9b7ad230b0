# Puts the site together (run by cmake/WebSite.cmake at build time, as a script): copies the
# program, Qt's loader and the icons, and writes the page, the manifest and the service worker,
# whose cache is named by the release and a hash of every other file.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})

get_filename_component(program_dir ${PROGRAM_JS} DIRECTORY)
file(COPY_FILE ${PROGRAM_JS} ${SITE_DIR}/${PROGRAM}.js)
file(COPY_FILE ${program_dir}/${PROGRAM}.wasm ${SITE_DIR}/${PROGRAM}.wasm)
file(COPY_FILE ${QT_LOADER} ${SITE_DIR}/qtloader.js)
foreach(size ${ICON_SIZES})
    file(COPY_FILE ${ICONS_DIR}/icon-${size}.png ${SITE_DIR}/icon-${size}.png)
endforeach()

file(SIZE ${SITE_DIR}/${PROGRAM}.wasm PROGRAM_WASM_BYTES)
configure_file(${TEMPLATES}/index.html.in ${SITE_DIR}/index.html @ONLY)
configure_file(${TEMPLATES}/page.js.in ${SITE_DIR}/page.js @ONLY)
file(COPY_FILE ${TEMPLATES}/form-mirror.js ${SITE_DIR}/form-mirror.js)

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
