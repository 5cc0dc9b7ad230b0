#!/usr/bin/env bash
# Feeds arbitrary bytes to NumberFromText and Calculate for a bounded time (seconds, default 60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-60}

bash "$root/scripts/install-deps.sh" core fuzz
cmake -S "$root/calc" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DTORVELIN_BUILD_TESTS=OFF -DTORVELIN_BUILD_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build "$build"
corpus=$build/corpus
mkdir -p "$corpus"
"$build/fuzz/calc_fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 -dict="$root/calc/fuzz/number.dict" \
    "$corpus" "$root/calc/fuzz/seeds"
