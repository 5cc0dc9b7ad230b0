#!/usr/bin/env bash
# Builds everything and runs every test. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core ui
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"
