#!/usr/bin/env bash
# Startup benchmark of the Windows build under wine: time from the start of `wine PROGRAM` until
# its window is mapped, for torvelin.exe and for a bare Qt window (bench/bare_window.cpp) built
# by the same toolchain against the same static Qt, started in turn on one X server with a window
# manager. Prints the medians and their ratio; never fails on a slow machine.
# Usage: startup-wine.sh [RUNS]   (after scripts/windows.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/windows
runs=${1:-15}
program=$build/torvelin.exe
bare=$build/bare_window.exe
for file in "$program" "$bare"; do
    [[ -f $file ]] || { echo "startup-wine.sh: $file is missing; run scripts/windows.sh" >&2; exit 2; }
done

# The launcher is a Linux program that watches the X server; build it here if need be.
launch=$build/host/x11_launch
if [[ ! -x $launch || $launch -ot $root/tests/x11_launch.cpp ]]; then
    mkdir -p "$build/host"
    g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$root/tests/x11_launch.cpp" -lX11 -o "$launch"
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The runs, inside one wine session: the script is an argument, not stdin, which wine reads.
measurements=$(cat <<'INNER'
launch=$1 program=$2 bare=$3 runs=$4 results=$5
measure() { # name title exe
    local out
    out=$("$launch" --title "$2" --settle-ms 0 --timeout-ms 60000 -- wine "$3" 2>/dev/null) || return 0
    echo "$1 $(sed -n 's/^mapped_ms=//p' <<<"$out")" >>"$results"
}
# One run of each first, unmeasured: wine's own start-up files and both programs in the cache.
measure warmup "Торвелин." "$program"; measure warmup bare "$bare"
for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
        measure torvelin "Торвелин." "$program"; measure bare bare "$bare"
    else
        measure bare bare "$bare"; measure torvelin "Торвелин." "$program"
    fi
done
INNER
)
bash "$root/scripts/wine-session.sh" bash -c "$measurements" measure "$launch" "$program" "$bare" \
    "$runs" "$results" </dev/null

median() { # name
    awk -v n="$1" '$1 == n { print $2 }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
t_app=$(median torvelin) t_bare=$(median bare)
echo "runs under wine: $(grep -c '^torvelin ' "$results" || true) of torvelin.exe, $(grep -c '^bare ' "$results" || true) of bare_window.exe, of $runs each, interleaved"
printf 'time to mapped window  torvelin.exe %8.1f ms   bare Qt window %8.1f ms   ratio %.3f (goal <= 1.10)\n' \
    "$t_app" "$t_bare" "$(awk -v a="$t_app" -v b="$t_bare" 'BEGIN { print a / b }')"
