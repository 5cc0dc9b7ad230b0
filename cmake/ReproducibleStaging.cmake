# Run by cpack before each generator packs (CPACK_PRE_BUILD_SCRIPTS): every file and folder that
# it installed for packing is dated SOURCE_DATE_EPOCH. rpmbuild only clamps later times to it, so
# a file checked out before the last commit would keep its own time in the RPM.
cmake_minimum_required(VERSION 3.25)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "ReproducibleStaging.cmake: SOURCE_DATE_EPOCH is not set")
endif()
find_program(TORVELIN_FIND find REQUIRED)
find_program(TORVELIN_TOUCH touch REQUIRED)
execute_process(COMMAND ${TORVELIN_FIND} ${CPACK_TEMPORARY_DIRECTORY} -exec
                        ${TORVELIN_TOUCH} -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                COMMAND_ERROR_IS_FATAL ANY)
