#!/usr/bin/env bash
# The Windows build, on Debian 12: builds (or reuses) Qt and GoogleTest for 64-bit Windows in a
# cache outside the tree, cross-builds Torvelin with the `windows` preset, runs its tests under
# wine, and leaves in build/windows/ the portable zip and the installer, after installing and
# uninstalling that under wine, and beside them the source tarball they name. Needs nothing but Debian 12 (as root, or with sudo).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=$root/build/windows

bash "$root/scripts/install-deps.sh" core ui windows
source "$root/scripts/lib/identity.sh"
source "$root/scripts/lib/cache.sh"
source "$root/scripts/lib/qt-source.sh"
qt_source_version # the Debian qt6-base version, which SOURCE.txt names
zip=$build/$TORVELIN_WINDOWS_ZIP
zip_folder=${TORVELIN_WINDOWS_ZIP%.zip} # the one folder the zip unpacks into
setup=$build/$TORVELIN_WINDOWS_INSTALLER

qt=$(bash "$root/scripts/lib/windows-qt.sh")

# GoogleTest for Windows, from the source that Debian's libgtest-dev ships.
gtest_version=$(LC_ALL=C dpkg-query -W -f='${Version}' googletest)
gtest=$TORVELIN_CACHE/googletest-windows-${gtest_version//[^A-Za-z0-9.]/_}
cached "$gtest" build_googletest "$gtest" \
    cmake -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows/mingw-w64.cmake"

start=$SECONDS
# Afresh: a new Qt (other options or patches) is in another folder, which a kept cache would miss.
cmake --preset windows --fresh -DCMAKE_PREFIX_PATH="$qt;$gtest" \
    -DTORVELIN_QT_SOURCE_VERSION="$version"
cmake --build --preset windows
echo "windows.sh: cross-built in $((SECONDS - start)) s"

bash "$root/scripts/lib/wine-session.sh" ctest --preset windows

rm -f "$zip" "$setup"
# A zip entry's date is local time: in UTC, it is the same wherever it is made.
(cd "$build" && TZ=UTC cpack -G "ZIP;NSIS" && cpack --config CPackSourceConfig.cmake)
# The zip unpacks into one folder with the program, its command line, the read-me, the licences
# and the note on the source, and nothing else.
listing=$(cmake -E tar tf "$zip" | LC_ALL=C sort)
expected=$(printf "$zip_folder/%s\n" COPYING.txt LGPL-3.txt README.txt \
    SOURCE.txt torvelin-cli.exe torvelin.exe)
[[ $listing == "$expected" ]] || { echo "windows.sh: the zip holds: $listing" >&2; exit 1; }
# The exe from the zip, unpacked elsewhere, works as the one that was built.
rm -rf "$build/unzipped" && mkdir "$build/unzipped"
(cd "$build/unzipped" && cmake -E tar xf "$zip")
bash "$root/scripts/lib/wine-session.sh" bash "$root/tests/window_under_wine.sh" \
    "$build/unzipped/$zip_folder/torvelin.exe"
bash "$root/scripts/lib/wine-session.sh" bash "$root/scripts/windows-installer-check.sh" "$setup"
ls -l "$build/torvelin.exe" "$zip" "$setup" "$build/$TORVELIN_SOURCE_TARBALL"
