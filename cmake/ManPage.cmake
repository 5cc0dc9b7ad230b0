# torvelin_add_man_page(SOURCE): the manual pages that one source, kept in the repository, gives
# in each of its languages, built at build time and installed.
#
# SOURCE is named PAGE.SECTION.in (torvelin.1.in, torvelin-cli.1.in) and is roff with the man
# macros. Its @VARIABLE@ references are filled in from the caller's variables, as configure_file
# does. Marker comments split it by language: the lines after `.\"@en` belong to the English page,
# after `.\"@ru` to the Russian one, and after `.\"@all`, or before the first marker, to every
# page; a source without markers is one English page. English is the page that man shows unless
# a locale asks for another: it goes to share/man/manSECTION, every other language to
# share/man/LANG/manSECTION. Each page is PAGE.SECTION.gz, compressed as Debian wants it.
#
# With BUILD_TESTING each page gets the test `man_page_PAGE_LANG`: it is one page (one .TH), it
# renders with no warning from groff, and its NAME section gives a whatis entry, as lintian
# checks them.
#
# cmake/Gzip.cmake, run with GZIP_EXECUTABLE, compresses other documents the same way.
if(NOT WIN32)
    find_program(GZIP_EXECUTABLE gzip REQUIRED)
endif()

function(torvelin_add_man_page source)
    if(WIN32)
        return() # no man there
    endif()
    get_filename_component(file_name ${source} NAME)
    if(NOT file_name MATCHES "^(.+)\\.([1-9])\\.in$")
        message(FATAL_ERROR "torvelin_add_man_page: ${source} is not named PAGE.SECTION.in")
    endif()
    set(page ${CMAKE_MATCH_1})
    set(section ${CMAKE_MATCH_2})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/man)
    set(configured ${work}/${page}.${section}.in)
    configure_file(${source} ${configured} @ONLY)

    file(STRINGS ${configured} languages REGEX "^\\.\\\\\"@[a-z]+$")
    list(TRANSFORM languages REPLACE "^.*@" "")
    list(REMOVE_ITEM languages all)
    list(REMOVE_DUPLICATES languages)
    if(NOT languages)
        set(languages en)
    endif()

    set(scripts ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    set(pages)
    foreach(language IN LISTS languages)
        if(language STREQUAL en)
            set(folder man${section})
        else()
            set(folder ${language}/man${section})
        endif()
        set(output ${work}/${folder}/${page}.${section})
        add_custom_command(OUTPUT ${output}.gz
            COMMAND ${CMAKE_COMMAND} -DSOURCE=${configured} -DLANGUAGE=${language}
                    -DOUTPUT=${output} -P ${scripts}/ManPageLanguage.cmake
            COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP_EXECUTABLE} -DINPUT=${output}
                    -DOUTPUT=${output}.gz -P ${scripts}/Gzip.cmake
            DEPENDS ${configured} ${scripts}/ManPageLanguage.cmake ${scripts}/Gzip.cmake
            COMMENT "Manual page ${page}(${section}) in ${language}"
            VERBATIM)
        list(APPEND pages ${output}.gz)
        install(FILES ${output}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
        if(BUILD_TESTING)
            add_test(NAME man_page_${page}_${language}
                     COMMAND ${CMAKE_COMMAND} -DGZIP=${GZIP_EXECUTABLE} -DPAGE=${output}.gz
                             -DNAME=${page} -P ${scripts}/ManPageCheck.cmake)
            set_tests_properties(man_page_${page}_${language} PROPERTIES LABELS install)
        endif()
    endforeach()
    add_custom_target(${page}_man_pages ALL DEPENDS ${pages})
endfunction()
