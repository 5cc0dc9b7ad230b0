#!/usr/bin/env bash
# Feeds arbitrary bytes to the calculation for a bounded time: the `fuzz` preset's one test.
# Usage: fuzz.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core fuzz
cmake --preset fuzz -DTORVELIN_FUZZ_SECONDS="${1:-60}"
cmake --build --preset fuzz
ctest --preset fuzz
