#!/usr/bin/env bash
# The install recipe of docs/building.md as on a machine that has only a compiler, CMake, Ninja
# and Qt: Google Benchmark, the one optional package the program's configure looks for, is hidden
# from it (with BUILD_TESTING off nothing looks for the test-only ones). Installs into a staging
# folder. The recipe's packages are the groups core and ui (recipe-check.sh holds them equal);
# recipe-chroot-check.sh follows it on a machine that has nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/identity.sh
source scripts/lib/installed-files.sh
build=build/install-check

bash scripts/install-deps.sh core ui
cmake --preset release -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build "$build"
stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr/local
missing=$(missing_files "$stage/usr/local") || { echo "install-check: missing: $missing" >&2; exit 1; }
echo "install-check: passed"
