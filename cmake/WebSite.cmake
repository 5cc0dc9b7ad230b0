# The files a web server serves for the web edition, in one folder and nothing else: the page
# with its style sheets, its script and the calculation's module inside it, the web app manifest,
# the service worker and the icons, the text and code with precompressed .gz and .br siblings;
# and beside that folder, the server's configuration, whose security headers
# carry the page's content security policy.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Identity.cmake)
find_program(TORVELIN_GZIP gzip REQUIRED)
find_program(TORVELIN_BROTLI brotli REQUIRED)
find_program(TORVELIN_NODE node REQUIRED)

# The page's content security policy: WebAssembly, its one script and its one style sheet inside
# it by their hashes (@SITE_SCRIPT_SOURCE@ and @SITE_STYLE_SOURCE@, which web/make_site.cmake
# fills in), nothing else inline, nothing evaluated. The server adds frame-ancestors
# (web/nginx/torvelin-headers.conf.in).
set(TORVELIN_CONTENT_SECURITY_POLICY "default-src 'self'; script-src 'self' @SITE_SCRIPT_SOURCE@ 'wasm-unsafe-eval'; style-src @SITE_STYLE_SOURCE@; img-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'")

# torvelin_web_site(<module target> FOLDER <dir> SERVER <dir> NAME <cache name>
#                   TITLE <page title> APP_NAME <name when installed> DESCRIPTION <one sentence>
#                   FORM <the form's HTML> LAYOUT <the form's layout sheet>)
# SERVER: where nginx's configuration for the site is written.
function(torvelin_web_site target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;SERVER;NAME;TITLE;APP_NAME;DESCRIPTION;FORM;LAYOUT" "")
    set(web ${PROJECT_SOURCE_DIR}/web)
    # Every file the site serves, as web/make_site.cmake makes it: copied (each name in the site
    # beside what it is copied from), or written from web/NAME.in in this order, the service
    # worker last, as it names and hashes all the others. The style sheets, the script and the
    # module go inside the page: on a phone's network the form is drawn, its script runs and it
    # calculates as soon as the page has come, not a round trip later.
    set(styles ${web}/page.css ${arg_LAYOUT})
    # The module's two files, which the target's build writes: its code goes before the page's
    # own script, in the one script, and its WebAssembly after it.
    get_target_property(module ${target} OUTPUT_NAME)
    set(module_code $<TARGET_FILE:${target}>)
    set(module_bytes $<TARGET_FILE_DIR:${target}>/${module}.wasm)
    set(script ${module_code} ${web}/page.js)
    set(copied)
    set(copied_from)
    foreach(size 32 ${TORVELIN_WEB_ICON_SIZES})
        list(APPEND copied icon-${size}.png)
        list(APPEND copied_from ${PROJECT_SOURCE_DIR}/data/icons/icon-${size}.png)
    endforeach()
    set(written index.html manifest.webmanifest service-worker.js)
    list(TRANSFORM written APPEND .in OUTPUT_VARIABLE templates)
    list(TRANSFORM templates PREPEND ${web}/)
    set(server_templates ${web}/nginx/torvelin.conf ${web}/nginx/torvelin-headers.conf.in)
    set(server_outputs ${arg_SERVER}/torvelin.conf ${arg_SERVER}/torvelin-headers.conf)
    set(sources ${copied_from} ${styles} ${templates} ${server_templates} ${web}/page.js ${web}/inline_source.mjs)
    list(TRANSFORM copied PREPEND ${arg_FOLDER}/ OUTPUT_VARIABLE outputs)
    list(TRANSFORM written PREPEND ${arg_FOLDER}/ OUTPUT_VARIABLE written_outputs)
    list(APPEND outputs ${written_outputs})
    execute_process(COMMAND ${CMAKE_C_COMPILER} --version OUTPUT_VARIABLE emcc_version
                    ENCODING UTF-8)
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" emscripten_version "${emcc_version}")

    add_custom_command(OUTPUT ${outputs} ${server_outputs}
        COMMAND ${CMAKE_COMMAND}
            -DSITE_DIR=${arg_FOLDER} -DSERVER_DIR=${arg_SERVER} -DNODE=${TORVELIN_NODE}
            "-DCOPIED=${copied}" "-DCOPIED_FROM=${copied_from}" "-DSTYLES=${styles}" "-DSCRIPT=${script}" -DMODULE_BYTES=${module_bytes}
            -DTEMPLATES=${web} "-DWRITTEN=${written}" -DFORM_HTML=${arg_FORM}
            "-DMANIFEST_ICON_SIZES=${TORVELIN_WEB_ICON_SIZES}"
            -DSITE_NAME=${arg_NAME} -DSITE_VERSION=${TORVELIN_VERSION}
            -DSITE_SOURCE_TARBALL=${TORVELIN_SOURCE_TARBALL}
            -DSITE_TITLE=${arg_TITLE} -DSITE_APP_NAME=${arg_APP_NAME}
            -DSITE_DESCRIPTION=${arg_DESCRIPTION} -DEMSCRIPTEN_VERSION=${emscripten_version}
            "-DSITE_CONTENT_SECURITY_POLICY=${TORVELIN_CONTENT_SECURITY_POLICY}"
            -P ${web}/make_site.cmake
        DEPENDS ${target} ${arg_FORM} ${web}/make_site.cmake ${sources}
        COMMENT "Putting together the site of ${target}"
        VERBATIM)

    # Each file compressed in a step of its own, so that the build compresses them side by side.
    # PNG is compressed already.
    set(compressed)
    foreach(file ${outputs})
        if(file MATCHES "\\.png$")
            continue()
        endif()
        add_custom_command(OUTPUT ${file}.gz
            COMMAND ${TORVELIN_GZIP} -9 --no-name --keep --force ${file}
            DEPENDS ${file} VERBATIM)
        add_custom_command(OUTPUT ${file}.br
            COMMAND ${TORVELIN_BROTLI} --best --keep --force ${file}
            DEPENDS ${file} VERBATIM)
        list(APPEND compressed ${file}.gz ${file}.br)
    endforeach()
    add_custom_target(${target}_site ALL DEPENDS ${outputs} ${compressed})
endfunction()
