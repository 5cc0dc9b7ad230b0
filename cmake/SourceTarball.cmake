# Run by cpack after each generator (CPACK_POST_BUILD_SCRIPTS): each .tar.gz it made is packed
# again with GNU tar, its members sorted by name, owned by root, dated SOURCE_DATE_EPOCH, with the
# modes 0755 for folders and executables and 0644 for the rest whatever the checkout's umask, and
# compressed without a name or time in the gzip header. The other packages are left as they are.
cmake_minimum_required(VERSION 3.25)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.tar\\.gz$")
        continue()
    endif()
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SourceTarball.cmake: SOURCE_DATE_EPOCH is not set")
    endif()
    find_program(TORVELIN_TAR NAMES gtar tar REQUIRED)
    find_program(TORVELIN_GZIP gzip REQUIRED)
    set(work ${package}.repack)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    execute_process(COMMAND ${TORVELIN_TAR} -xzf ${package} -C ${work} COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB top RELATIVE ${work} ${work}/*)
    execute_process(
        COMMAND ${TORVELIN_TAR} --sort=name --format=gnu --mtime=@$ENV{SOURCE_DATE_EPOCH}
                --owner=0 --group=0 --numeric-owner --mode=u=rwX,go=rX -C ${work} -cf - ${top}
        COMMAND ${TORVELIN_GZIP} -9 -n
        OUTPUT_FILE ${package}.new
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${package}.new ${package})
    file(REMOVE_RECURSE ${work})
endforeach()
