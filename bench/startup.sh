#!/usr/bin/env bash
# Startup benchmark: time from the start of the process until its window is mapped, and peak
# resident memory a moment later, for torvelin and for a bare Qt 6 window (the floor), started
# in turn on one X server. Prints the medians and the ratios; never fails on a slow machine.
# Usage: startup.sh [RUNS] [PROGRAM]   (PROGRAM defaults to the built torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/default
runs=${1:-15}
program=${2:-$build/ui/torvelin}
launch=$build/tests/x11_launch
bare=$build/bench/bare_window

for file in "$launch" "$bare" "$program"; do
    [[ -x $file ]] || { echo "startup.sh: $file is missing; build first (scripts/test.sh)" >&2; exit 2; }
done

results=$(mktemp)
trap 'rm -f "$results"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$launch" "$program" "$bare" "$runs" "$results" <<'INNER'
launch=$1 program=$2 bare=$3 runs=$4 results=$5
measure() { # name title command
    local out
    out=$("$launch" --title "$2" --settle-ms 300 -- "$3" 2>/dev/null) || return 0
    echo "$1 $(sed -n 's/^mapped_ms=//p' <<<"$out") $(sed -n 's/^peak_rss_kb=//p' <<<"$out")" >>"$results"
}
# One run of each first, unmeasured, so that both start from a warm disk cache.
"$launch" --title "Торвелин." -- "$program" >/dev/null 2>&1 || true
"$launch" --title bare -- "$bare" >/dev/null 2>&1 || true
for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then
        measure torvelin "Торвелин." "$program"; measure bare bare "$bare"
    else
        measure bare bare "$bare"; measure torvelin "Торвелин." "$program"
    fi
done
INNER

median() { # name column
    awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
t_app=$(median torvelin 2) t_bare=$(median bare 2)
m_app=$(median torvelin 3) m_bare=$(median bare 3)
echo "runs: $runs each, interleaved"
printf 'time to mapped window  torvelin %8.1f ms   bare Qt window %8.1f ms   ratio %.3f (goal <= 1.10)\n' \
    "$t_app" "$t_bare" "$(awk -v a="$t_app" -v b="$t_bare" 'BEGIN { print a / b }')"
printf 'peak resident memory   torvelin %8.0f kB   bare Qt window %8.0f kB   ratio %.3f (goal <= 1.10)\n' \
    "$m_app" "$m_bare" "$(awk -v a="$m_app" -v b="$m_bare" 'BEGIN { print a / b }')"
