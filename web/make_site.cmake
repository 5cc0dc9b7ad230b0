# Puts the site together (run by cmake/WebSite.cmake at build time, as a script, with the list of
# its files): copies the icons, and writes the page around the form's HTML, its style sheets, its
# script and the calculation's module, the manifest and the service worker, whose
# cache is named by the release and a hash of every other file; and nginx's configuration, whose
# security headers carry the page's policy.
file(REMOVE_RECURSE ${SITE_DIR} ${SERVER_DIR})
file(MAKE_DIRECTORY ${SITE_DIR} ${SERVER_DIR})

# The style sheets, one after the other, as the page's one <style>, and the module's code and the
# page's script as its one inline <script>; the policy allows each by its hash, and nothing else
# inline. The module's WebAssembly as hexadecimal digits, a byte's two digits in a byte each, which
# keeps its bytes' patterns for the compression of the page.
function(concatenated variable)
    set(texts)
    foreach(file ${ARGN})
        file(READ ${file} text)
        string(APPEND texts "${text}")
    endforeach()
    set(${variable} "${texts}" PARENT_SCOPE)
endfunction()
concatenated(SITE_STYLE ${STYLES})
concatenated(SITE_SCRIPT ${SCRIPT})
file(READ ${MODULE_BYTES} SITE_MODULE_BYTES HEX)
execute_process(COMMAND ${NODE} ${TEMPLATES}/inline_source.mjs ${STYLES}
                OUTPUT_VARIABLE SITE_STYLE_SOURCE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NODE} ${TEMPLATES}/inline_source.mjs ${SCRIPT}
                OUTPUT_VARIABLE SITE_SCRIPT_SOURCE COMMAND_ERROR_IS_FATAL ANY)
string(CONFIGURE "${SITE_CONTENT_SECURITY_POLICY}" SITE_CONTENT_SECURITY_POLICY @ONLY)
configure_file(${TEMPLATES}/nginx/torvelin-headers.conf.in ${SERVER_DIR}/torvelin-headers.conf @ONLY)
file(COPY_FILE ${TEMPLATES}/nginx/torvelin.conf ${SERVER_DIR}/torvelin.conf)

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
