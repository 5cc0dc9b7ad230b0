#!/usr/bin/env bash
# Startup benchmark of the Windows build under wine: time from the start of `wine PROGRAM` until
# its window is mapped, for torvelin.exe and for a bare Qt window (bench/bare_window.cpp) built
# by the same toolchain against the same static Qt, started in turn on one X server with a window
# manager. Prints the medians and their ratio. A slow machine never fails it; a run that could
# not be measured does, once every run has been tried, and so does running past LIMIT seconds
# (default: 120, and 30 a run), which it says.
# Usage: startup-wine.sh [RUNS]   (after scripts/windows.sh)
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
build=$bench_root/build/windows
runs=${1:-15}
program=$build/torvelin.exe
bare=$build/bare_window.exe
limit=${LIMIT:-$((120 + 2 * (runs + 1) * 30))}
for file in "$program" "$bare"; do
    [[ -f $file ]] || { echo "startup-wine.sh: $file is missing; run scripts/windows.sh" >&2; exit 2; }
done

# The launcher is a Linux program that watches the X server; build it here if need be.
launch=$build/host/x11_launch
if [[ ! -x $launch || $launch -ot $bench_root/tests/x11_launch.cpp ]]; then
    mkdir -p "$build/host"
    g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic "$bench_root/tests/x11_launch.cpp" -lX11 -o "$launch"
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
# The runs, inside one wine session: the script is an argument, not stdin, which wine reads.
# Each run is bounded by x11_launch's own timeout and by `timeout`. Nothing a run starts can hold
# the output that is read: x11_launch sends the program's to stderr, which goes to /dev/null, and
# the wineserver is started beforehand, with its output going nowhere, and again if it is gone.
measurements=$(cat <<'INNER'
root=$1 launch=$2 program=$3 bare=$4 runs=$5 results=$6
source "$root/bench/lib.sh"
measure() { # name title exe
    local out
    wineserver -p </dev/null >/dev/null 2>&1
    if out=$(timeout -k 5 90 "$launch" --title "$2" --settle-ms 0 --timeout-ms 40000 -- wine "$3" 2>/dev/null); then
        echo "$1 $(sed -n 's/^mapped_ms=//p' <<<"$out")" >>"$results"
    else
        echo "startup-wine.sh: a run of $3 failed" >&2
    fi
}
measure_torvelin() { measure torvelin "Торвелин." "$program"; }
measure_bare() { measure bare bare "$bare"; }
# One run of each first, unmeasured: wine's own start-up files and both programs in the cache.
measure warmup "Торвелин." "$program"; measure warmup bare "$bare"
interleaved "$runs" measure_torvelin measure_bare
INNER
)
within "$limit" startup-wine.sh bash "$bench_root/scripts/wine-session.sh" bash -c "$measurements" \
    measure "$bench_root" "$launch" "$program" "$bare" "$runs" "$results" </dev/null

t_app=$(median_of "$results" torvelin 2) t_bare=$(median_of "$results" bare 2)
n_app=$(count_of "$results" torvelin) n_bare=$(count_of "$results" bare)
echo "runs under wine measured: $n_app of torvelin.exe, $n_bare of bare_window.exe, of $runs each, interleaved"
printf 'time to mapped window  torvelin.exe %8.1f ms   bare Qt window %8.1f ms   ratio %s (goal <= 1.10)\n' \
    "$t_app" "$t_bare" "$(ratio "$t_app" "$t_bare")"
((n_app == runs && n_bare == runs)) || { echo "startup-wine.sh: not every run was measured" >&2; exit 1; }
