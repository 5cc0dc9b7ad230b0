#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (scripts/lib/qt-build.sh) with the mingw-w64 cross compiler, or reuses
# the cached build, and prints the folder it is installed in.
# Usage: windows-qt.sh   (TORVELIN_CACHE overrides ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/qt-build.sh"
qt_toolchain=$root/cmake/windows/mingw-w64.cmake

# Beside what qt-build.sh takes: Test, and the Windows platform and style plugins; no OpenGL.
options=(
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_testlib=ON
    # Qt makes its DirectWrite font engine, which draws text cleanly at 125 % and above, only
    # with both of these; DirectWrite 3 is not in mingw-w64's headers.
    -DFEATURE_directwrite=ON
    -DFEATURE_direct2d=ON
    -DFEATURE_directwrite3=OFF
    # Debian's source tarball leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_freetype=OFF
)
# The compiler's version line as the C locale words it: the cache's key is the same under any.
cached_qt windows Windows "$(LC_ALL=C x86_64-w64-mingw32-g++-posix --version | head -n1)" "${options[@]}"
