#!/usr/bin/env bash
# Builds everything and runs every test (the `default` workflow preset). Needs nothing but
# Debian 12 (as root, or with sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core ui tests a11y
cmake --workflow --preset default
