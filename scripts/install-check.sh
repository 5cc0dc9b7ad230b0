#!/usr/bin/env bash
# The README's install recipe as on a machine that has only a compiler, CMake, Ninja and Qt:
# every test-only package is hidden from the configure. Installs into a staging folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/identity.sh

bash scripts/install-deps.sh core ui
cmake -S . -B build-install -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
cmake --build build-install
stage=build-install/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install build-install --prefix /usr/local
for file in bin/torvelin bin/torvelin-cli "share/applications/$TORVELIN_APP_ID.desktop" \
    "share/metainfo/$TORVELIN_APP_ID.metainfo.xml" "share/icons/hicolor/scalable/apps/$TORVELIN_APP_ID.svg" \
    share/man/man1/torvelin.1.gz share/man/ru/man1/torvelin.1.gz share/man/man1/torvelin-cli.1.gz \
    share/man/ru/man1/torvelin-cli.1.gz share/doc/torvelin/changelog.gz; do
    test -f "$stage/usr/local/$file" || { echo "install-check: $file is missing" >&2; exit 1; }
done
echo "install-check: passed"
