#!/usr/bin/env bash
# The web build, on Debian 12: builds (or reuses) Qt and GoogleTest for WebAssembly in a cache
# outside the tree, builds Torvelin with the `web` preset, runs the calculation's tests under node
# and the page's tests in headless Chromium, and leaves in build/web/site/ exactly the files a web
# server serves. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/cache.sh"
source "$root/scripts/qt-source.sh"

bash "$root/scripts/install-deps.sh" core web serve
# Debian's npm conflicts with a Node.js that brings its own.
command -v npm >/dev/null || bash "$root/scripts/install-deps.sh" npm
TORVELIN_QT_WEB=$(bash "$root/scripts/web-qt.sh")
export TORVELIN_QT_WEB

# GoogleTest for WebAssembly, from the source that Debian's googletest ships, with exceptions as
# the calculation's tests need them. The key's parts as the C locale words them, the same under any.
gtest_version=$(LC_ALL=C dpkg-query -W -f='${Version}' googletest)
gtest_key=$( (LC_ALL=C emcc --version | head -n1; echo -fexceptions) | sha256sum | cut -c1-12)
gtest=$TORVELIN_CACHE/googletest-web-${gtest_version//[^A-Za-z0-9.]/_}-$gtest_key
cached "$gtest" build_googletest "$gtest" emcmake cmake -DCMAKE_CXX_FLAGS=-fexceptions

start=$SECONDS
# Afresh: a new Qt (other options or patches) is in another folder, which a kept cache would miss.
qt_source_version # the Debian qt6-base version, which the page names
cmake --preset web --fresh -DGTest_DIR="$gtest/lib/cmake/GTest" \
    -DTORVELIN_QT_SOURCE_VERSION="$version"
cmake --build --preset web
echo "web.sh: built in $((SECONDS - start)) s"
ctest --preset web
ls -l "$root/build/web/site"
