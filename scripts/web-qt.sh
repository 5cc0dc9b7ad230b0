#!/usr/bin/env bash
# Builds Qt for WebAssembly, static and lean, from Debian's own qt6-base source (with Debian's
# patches and ours in scripts/web-qt-patches/) with Debian's emscripten, into a cache outside the
# tree, and prints the folder it is installed in. The folder is named by the source version and a
# hash of everything that shapes the build, so a build is reused while those stay the same and
# made afresh when one of them changes. The host tools (moc, rcc, uic) are Debian's own Qt's.
# Usage: web-qt.sh   (TORVELIN_CACHE overrides ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/cache.sh"
source "$root/scripts/qt-source.sh"
patches=("$root"/scripts/web-qt-patches/*.patch)

# Only what the window uses: Core, Gui and Widgets, the web platform plugin, PNG for the icon and
# OpenGL, with which Qt's web platform draws (WebGL). No threads (they would need the page to be
# cross-origin isolated), Test, SQL, network, D-Bus, concurrent, XML, printing, ICU or Vulkan.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_optimize_size=ON
    -DFEATURE_opengl=ON
    -DFEATURE_thread=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_widgets=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_sql_sqlite=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_sessionmanager=OFF
)

qt_source_version
compiler=$(emcc --version | head -n1)
key=$( (printf '%s\n' "$version" "$compiler" "${options[@]}"; cat "${patches[@]}") | sha256sum | cut -c1-12)
prefix=$TORVELIN_CACHE/qt-web-${version//[^A-Za-z0-9.]/_}-$key
work=$TORVELIN_CACHE/qt-web-work-$key

build_qt() {
    rm -rf "$work"
    mkdir -p "$work"
    trap 'rm -rf "$work"' EXIT
    # Qt's CMake finds emscripten through an emsdk folder: its .emscripten names the emscripten
    # root, whose emcc and CMake platform file Qt uses. Debian installs emscripten elsewhere, so
    # the folder is made of links to Debian's files. It stays inside the Qt prefix, where Qt's
    # toolchain file keeps looking for it when programs are built.
    local emsdk=$prefix/emsdk
    mkdir -p "$emsdk/upstream/emscripten"
    ln -s /usr/share/emscripten/* "$emsdk/upstream/emscripten/"
    ln -s /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib "$emsdk/upstream/emscripten/"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    export EMSDK=$emsdk

    echo "web-qt.sh: building Qt $version for WebAssembly into $prefix ($(nproc) jobs)" >&2
    local start=$SECONDS
    unpack_qt_source "$work" "${patches[@]}"
    cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
    cmake --build "$work/build" --parallel "$(nproc)" >&2
    cmake --install "$work/build" >&2
    echo "web-qt.sh: Qt built in $((SECONDS - start)) s" >&2
}

cached "$prefix" build_qt
echo "$prefix"
