#!/usr/bin/env bash
# The README's install recipe as on a machine that has only a compiler, CMake, Ninja and Qt:
# Google Benchmark, the one optional package the program's configure looks for, is hidden from
# it (with BUILD_TESTING off nothing looks for the test-only ones). Installs into a staging folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/identity.sh
build=build/install-check

bash scripts/install-deps.sh core ui
cmake --preset release -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build"
stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr/local
for file in bin/torvelin bin/torvelin-cli "share/applications/$TORVELIN_APP_ID.desktop" \
    "share/metainfo/$TORVELIN_APP_ID.metainfo.xml" "share/icons/hicolor/scalable/apps/$TORVELIN_APP_ID.svg" \
    share/man/man1/torvelin.1.gz share/man/ru/man1/torvelin.1.gz share/man/man1/torvelin-cli.1.gz \
    share/man/ru/man1/torvelin-cli.1.gz share/doc/torvelin/changelog.gz; do
    test -f "$stage/usr/local/$file" || { echo "install-check: $file is missing" >&2; exit 1; }
done
echo "install-check: passed"
