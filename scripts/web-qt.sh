#!/usr/bin/env bash
# Builds Qt for WebAssembly (scripts/qt-build.sh) with Debian's emscripten, or reuses the cached
# build, and prints the folder it is installed in.
# Usage: web-qt.sh   (TORVELIN_CACHE overrides ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/qt-build.sh"

# Beside what both editions take: optimised for size, the web platform plugin and OpenGL, with
# which Qt's web platform draws (WebGL). No threads (they would need the page to be cross-origin
# isolated) and no Test.
options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DFEATURE_optimize_size=ON
    -DFEATURE_opengl=ON
    -DFEATURE_thread=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_sql_sqlite=OFF
)

# Qt's CMake finds emscripten through an emsdk folder: its .emscripten names the emscripten root,
# whose emcc and CMake platform file Qt uses. Debian installs emscripten elsewhere, so the folder
# is made of links to Debian's files. It stays inside the Qt prefix, where Qt's toolchain file
# keeps looking for it when programs are built.
qt_prepare() {
    local emsdk=$qt_prefix/emsdk
    mkdir -p "$emsdk/upstream/emscripten"
    ln -s /usr/share/emscripten/* "$emsdk/upstream/emscripten/"
    ln -s /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib "$emsdk/upstream/emscripten/"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    export EMSDK=$emsdk
}
cached_qt web WebAssembly "$(emcc --version | head -n1)" "${options[@]}"
