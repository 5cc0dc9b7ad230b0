#!/usr/bin/env bash
# Builds the program and starts it. Needs nothing but Debian 12 and sudo (or root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core ui
cmake --preset release
cmake --build --preset release --target torvelin
exec build-release/ui/torvelin "$@"
