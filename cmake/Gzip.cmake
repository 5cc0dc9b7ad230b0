# Run by the build: OUTPUT is INPUT compressed with gzip -9n, as Debian wants its manual pages and
# changelogs; with no name or time in the header, the same input always gives the same bytes.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${GZIP} -9 -n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "gzip ${INPUT}: ${status}")
endif()
