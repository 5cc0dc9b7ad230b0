#!/usr/bin/env bash
# The web build, on Debian 12: builds (or reuses) GoogleTest for WebAssembly in a cache outside
# the tree, builds the page and its calculation with the `web` preset (Debian's emscripten),
# runs the calculation's tests under node, the page's tests in Chromium, Firefox ESR and
# WebKitGTK with axe-core and the Nu Html Checker, and what the screen reader Orca says of the
# page in Chromium on an X server, and leaves in build/web/site/
# exactly the files a web server serves. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/cache.sh"

bash "$root/scripts/install-deps.sh" core web serve a11y
# Debian's npm conflicts with a Node.js that brings its own.
command -v npm >/dev/null || bash "$root/scripts/install-deps.sh" npm

# GoogleTest for WebAssembly, from the source that Debian's googletest ships, with exceptions as
# the calculation's tests need them.
gtest_version=$(LC_ALL=C dpkg-query -W -f='${Version}' googletest)
gtest_key=$( (LC_ALL=C emcc --version | head -n1; echo -fexceptions) | sha256sum | cut -c1-12)
gtest=$TORVELIN_CACHE/googletest-web-${gtest_version//[^A-Za-z0-9.]/_}-$gtest_key
cached "$gtest" build_googletest "$gtest" emcmake cmake -DCMAKE_CXX_FLAGS=-fexceptions

start=$SECONDS
cmake --preset web --fresh -DGTest_DIR="$gtest/lib/cmake/GTest"
cmake --build --preset web
echo "web.sh: built in $((SECONDS - start)) s"
ctest --preset web
ls -l "$root/build/web/site"
