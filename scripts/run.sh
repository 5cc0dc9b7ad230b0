#!/usr/bin/env bash
# Builds the program and starts it. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TORVELIN_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh" core ui
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target torvelin
exec "$build/ui/torvelin"
