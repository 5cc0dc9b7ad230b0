#!/usr/bin/env bash
# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core ui
cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
