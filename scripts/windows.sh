#!/usr/bin/env bash
# The Windows build, on Debian 12: builds (or reuses) Qt and GoogleTest for 64-bit Windows in a
# cache outside the tree, cross-builds Torvelin with the `windows` preset, runs its tests under
# wine, and leaves in build/windows/ the portable zip and the installer, after installing and
# uninstalling that under wine. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/windows
cache=${TORVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvelin}
export TORVELIN_CACHE=$cache

bash "$root/scripts/install-deps.sh" core ui windows
source "$root/scripts/identity.sh"
zip=$build/torvelin-$TORVELIN_VERSION-windows-x64.zip
setup=$build/torvelin-$TORVELIN_VERSION-setup.exe

bash "$root/scripts/deb-src.sh"
qt=$(bash "$root/scripts/windows-qt.sh")

# GoogleTest for Windows, from the source that Debian's libgtest-dev ships.
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest=$cache/googletest-windows-${gtest_version//[^A-Za-z0-9.]/_}
if [[ ! -f $gtest/.complete ]]; then
    rm -rf "$gtest" "$gtest-work"
    cmake -S /usr/src/googletest -B "$gtest-work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw-w64.cmake" -DBUILD_GMOCK=OFF \
        -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$gtest-work"
    cmake --install "$gtest-work" >/dev/null
    rm -rf "$gtest-work"
    touch "$gtest/.complete"
fi

start=$SECONDS
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt;$gtest"
cmake --build --preset windows
echo "windows.sh: cross-built in $((SECONDS - start)) s"

bash "$root/scripts/wine-session.sh" ctest --preset windows

rm -f "$zip" "$setup"
(cd "$build" && cpack -G "ZIP;NSIS")
# The zip unpacks into one folder with the exe, the read-me and the licence, and nothing else.
listing=$(cmake -E tar tf "$zip" | LC_ALL=C sort)
expected=$(printf "torvelin-$TORVELIN_VERSION-windows-x64/%s\n" COPYING.txt README.txt torvelin.exe)
[[ $listing == "$expected" ]] || { echo "windows.sh: the zip holds: $listing" >&2; exit 1; }
# The exe from the zip, unpacked elsewhere, works as the one that was built.
rm -rf "$build/unzipped" && mkdir "$build/unzipped"
(cd "$build/unzipped" && cmake -E tar xf "$zip")
bash "$root/scripts/wine-session.sh" bash "$root/tests/window_under_wine.sh" \
    "$build/unzipped/torvelin-$TORVELIN_VERSION-windows-x64/torvelin.exe"
bash "$root/scripts/wine-session.sh" bash "$root/scripts/windows-installer-check.sh" "$setup"
ls -l "$build/torvelin.exe" "$zip" "$setup"
