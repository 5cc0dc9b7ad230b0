#!/usr/bin/env bash
# Builds Qt for 64-bit Windows, static and lean, from Debian's own qt6-base source (with Debian's
# patches), into a cache outside the tree, and prints the folder it is installed in. The folder is
# named by the source version and a hash of everything that shapes the build, so a build is
# reused while those stay the same and made afresh when one of them changes.
# Usage: windows-qt.sh   (TORVELIN_CACHE overrides ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/cache.sh"
source "$root/scripts/qt-source.sh"
toolchain=$root/cmake/windows/mingw-w64.cmake

# Only what the window uses: Core, Gui, Widgets and Test, the Windows platform and style plugins,
# PNG for the icon. No OpenGL, Vulkan, SQL, network, D-Bus, concurrent, XML, printing or ICU.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_widgets=ON
    # Qt makes its DirectWrite font engine, which draws text cleanly at 125 % and above, only
    # with both of these; DirectWrite 3 is not in mingw-w64's headers.
    -DFEATURE_directwrite=ON
    -DFEATURE_direct2d=ON
    -DFEATURE_directwrite3=OFF
    # Debian's source tarball leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_freetype=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_sessionmanager=OFF
)

qt_source_version
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n1)
# Our own patches, applied after Debian's.
patches=("$root"/cmake/windows/qt-patches/*.patch)
key=$( (printf '%s\n' "$version" "$compiler" "${options[@]}"; cat "$toolchain" "${patches[@]}") | sha256sum | cut -c1-12)
prefix=$TORVELIN_CACHE/qt-windows-${version//[^A-Za-z0-9.]/_}-$key
work=$TORVELIN_CACHE/qt-windows-work-$key

build_qt() {
    rm -rf "$work"
    mkdir -p "$work"
    trap 'rm -rf "$work"' EXIT
    echo "windows-qt.sh: building Qt $version for Windows into $prefix ($(nproc) jobs)" >&2
    local start=$SECONDS
    unpack_qt_source "$work" "${patches[@]}"
    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
    cmake --build "$work/build" --parallel "$(nproc)" >&2
    cmake --install "$work/build" >&2
    echo "windows-qt.sh: Qt built in $((SECONDS - start)) s" >&2
}

cached "$prefix" build_qt
echo "$prefix"
