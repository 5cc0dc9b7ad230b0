# The test of a manual page that torvelin_add_man_page made (PAGE, the .gz, of the program NAME):
# it is one page, of one language (one title line), and, in the environment in which lintian
# checks it, man renders it with no warning from groff and lexgrog reads the whatis entry
# "NAME - ..." from its NAME section.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GZIP} -d -c ${PAGE} OUTPUT_VARIABLE roff COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(^|\n)\\.TH " titles "${roff}")
list(LENGTH titles title_count)
if(NOT title_count EQUAL 1)
    message(FATAL_ERROR "${PAGE} has ${title_count} title lines (.TH)")
endif()
set(ENV{LC_ALL} C.UTF-8)
set(ENV{MANROFFSEQ} "")
set(ENV{MANWIDTH} 80)
execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 -Z ${PAGE}
                OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man ${PAGE} (exit ${status}):\n${warnings}")
endif()
execute_process(COMMAND lexgrog ${PAGE} OUTPUT_VARIABLE whatis RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT whatis MATCHES ": \"${NAME} - [^\"]+\"")
    message(FATAL_ERROR "lexgrog ${PAGE} (exit ${status}) finds no whatis entry: ${whatis}")
endif()
message(STATUS "${whatis}")
