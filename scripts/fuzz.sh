#!/usr/bin/env bash
# Feeds arbitrary bytes to NumberFromText and Calculate for a bounded time (seconds, default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

bash scripts/install-deps.sh core fuzz
cmake --preset fuzz
cmake --build --preset fuzz
corpus=build-fuzz/corpus
mkdir -p "$corpus"
build-fuzz/calc/fuzz/calc_fuzzer -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -dict=calc/fuzz/number.dict "$corpus" calc/fuzz/seeds
