#!/usr/bin/env bash
# Builds everything and runs every test (the `default` workflow preset). Needs nothing but
# Debian 12 (as root, or with sudo).
set -euo pipefail
cd "$(dirname "$0")/.."

# ru_RU.UTF-8 for the tests that run their cases under the users' own locale too.
bash scripts/install-deps.sh core ui tests a11y russian-locale
cmake --workflow --preset default
