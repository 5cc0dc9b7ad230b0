# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads GCC, for std::thread
# and friends); the .exe tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVELIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVELIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVELIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVELIN_MINGW}-windres)

# Libraries, headers and CMake packages for the target only; programs (moc, rcc) from the host.
# The Windows builds of Qt and GoogleTest, named in CMAKE_PREFIX_PATH, are roots too.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TORVELIN_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TORVELIN_WINE NAMES wine wine64)
if(TORVELIN_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TORVELIN_WINE})
endif()

# One self-contained .exe: the C++ runtime and winpthread linked in, as Qt is.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
