#!/usr/bin/env bash
# The calculation as other projects take it: with add_subdirectory alone, on a machine without
# GoogleTest (hidden from the configure), it builds and gives the example results; and the
# calculation's own build, with its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh core
cmake -S tests/embedding -B build-embedding -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake --build build-embedding
results=$(build-embedding/example_motor | tr '\n' ' ')
[[ $results == "314 163 3 " ]] || { echo "embedded calculation gave: $results" >&2; exit 1; }

cmake -S calc -B build-calc -G Ninja
cmake --build build-calc
ctest --test-dir build-calc --output-on-failure
echo "embedding-check: passed"
