# TORVELIN_SOURCE_DATE_EPOCH: the one time that the build and cpack give to whatever they date
# (Qt's resources, archive members, the RPM's build time), so that two builds of one source give
# the same bytes wherever and whenever they run. It is SOURCE_DATE_EPOCH where the caller sets it,
# as distributions do; otherwise the last commit's time; otherwise, in a tree without its
# repository such as the source tarball, the time of NEWS's newest entry (cmake/ReleaseNotes.cmake).
#
# Every custom command (rcc among them) runs with it in its environment; cmake/Package.cmake hands
# it to cpack and rpmbuild.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TORVELIN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(source_date_from "SOURCE_DATE_EPOCH")
else()
    set(TORVELIN_SOURCE_DATE_EPOCH ${TORVELIN_RELEASE_TIME})
    set(source_date_from "NEWS")
    find_package(Git QUIET)
    if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
            set(TORVELIN_SOURCE_DATE_EPOCH ${commit_time})
            set(source_date_from "the last commit")
            # A new commit or checkout dates the next build anew.
            execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            if(EXISTS ${git_dir}/logs/HEAD)
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
            endif()
        endif()
    endif()
endif()
if(NOT TORVELIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${TORVELIN_SOURCE_DATE_EPOCH}")
endif()
message(STATUS "Dating what the build makes by ${source_date_from}: ${TORVELIN_SOURCE_DATE_EPOCH}")

set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TORVELIN_SOURCE_DATE_EPOCH}")

foreach(variable commit_time status git_dir source_date_from)
    unset(${variable})
endforeach()
