# The files a web server serves for a program built with Qt for WebAssembly, in one folder and
# nothing else: the page, Qt's loader, the program's .js and .wasm, the web app manifest, the
# service worker and the icons, the text and code with precompressed .gz and .br siblings.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Identity.cmake)
find_program(TORVELIN_GZIP gzip REQUIRED)
find_program(TORVELIN_BROTLI brotli REQUIRED)

# torvelin_web_site(<target> FOLDER <dir> NAME <cache name> TITLE <page title>
#                   APP_NAME <name when installed> DESCRIPTION <one sentence>)
function(torvelin_web_site target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;NAME;TITLE;APP_NAME;DESCRIPTION" "")
    set(web ${PROJECT_SOURCE_DIR}/web)
    set(icon_sizes 32 ${TORVELIN_WEB_ICON_SIZES})
    set(served index.html page.js form-mirror.js manifest.webmanifest service-worker.js qtloader.js)
    foreach(size ${icon_sizes})
        list(APPEND served icon-${size}.png)
        list(APPEND icons ${PROJECT_SOURCE_DIR}/data/icons/icon-${size}.png)
    endforeach()
    # The program's two files are named after it; the names are known once the target is.
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    set(program ${output_name})
    list(APPEND served ${program}.js ${program}.wasm)
    # The page's content security policy allows no eval: the runtime's bindings are made without.
    target_link_options(${target} PRIVATE "SHELL:-s DYNAMIC_EXECUTION=0")
    list(TRANSFORM served PREPEND ${arg_FOLDER}/ OUTPUT_VARIABLE outputs)

    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND}
            -DSITE_DIR=${arg_FOLDER} -DPROGRAM=${program}
            -DPROGRAM_JS=$<TARGET_FILE:${target}>
            -DQT_LOADER=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js
            -DTEMPLATES=${web} -DICONS_DIR=${PROJECT_SOURCE_DIR}/data/icons
            "-DICON_SIZES=${icon_sizes}" "-DMANIFEST_ICON_SIZES=${TORVELIN_WEB_ICON_SIZES}"
            -DSITE_NAME=${arg_NAME} -DSITE_VERSION=${TORVELIN_VERSION}
            -DSITE_TITLE=${arg_TITLE} -DSITE_APP_NAME=${arg_APP_NAME}
            -DSITE_DESCRIPTION=${arg_DESCRIPTION} -DQT_VERSION=${Qt6_VERSION}
            -DQT_SOURCE_VERSION=${TORVELIN_QT_SOURCE_VERSION}
            -P ${web}/make_site.cmake
        DEPENDS ${target} ${web}/make_site.cmake ${web}/index.html.in ${web}/page.js.in
                ${web}/form-mirror.js
                ${web}/manifest.webmanifest.in ${web}/service-worker.js.in ${icons}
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
