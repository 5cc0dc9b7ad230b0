# Run by cpack after each generator (CPACK_POST_BUILD_SCRIPTS), so that what it made holds
# nothing of the builder's file system or umask:
# - each .tar.gz is packed again with GNU tar, its members sorted by name (libarchive, which cpack
#   writes with, takes them in the order that the file system lists them), owned by root, dated
#   SOURCE_DATE_EPOCH, 0755 for folders and executables and 0644 for the rest, and compressed
#   without a name or time in the gzip header;
# - each .deb gets the mode 0644 for its three ar members, which cpack gives the umask's.
cmake_minimum_required(VERSION 3.25)

function(repack_tarball package)
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "ReproducibleArchives.cmake: SOURCE_DATE_EPOCH is not set")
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
endfunction()

# An ar archive: "!<arch>\n", then per member a 60-byte header (name 16, time 12, owner 6,
# group 6, mode 8, size 10, "`\n") and its data, padded to an even length.
function(fix_deb_member_modes package)
    find_program(TORVELIN_DD dd REQUIRED)
    set(mode_file ${package}.mode)
    file(WRITE ${mode_file} "100644  ")
    file(SIZE ${package} size)
    set(position 8)
    while(position LESS size)
        file(READ ${package} header OFFSET ${position} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "ReproducibleArchives.cmake: ${package}: no ar header at ${position}")
        endif()
        math(EXPR mode_position "${position} + 40")
        execute_process(COMMAND ${TORVELIN_DD} if=${mode_file} of=${package} bs=1
                                seek=${mode_position} conv=notrunc status=none
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR position "${position} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(REMOVE ${mode_file})
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.tar\\.gz$")
        repack_tarball(${package})
    elseif(package MATCHES "\\.deb$")
        fix_deb_member_modes(${package})
    endif()
endforeach()
