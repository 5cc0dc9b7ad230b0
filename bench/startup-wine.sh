#!/usr/bin/env bash
# Startup benchmark of the Windows build under wine: time from the start of `wine PROGRAM` until
# its window is mapped, and the peak resident memory of the program's process a moment later, for
# torvelin.exe, a bare Qt window (bench/bare_window.cpp) built by the same toolchain against the
# same static Qt, and a plain Win32 window (bench/plain_window_win32.cpp) built by the same
# toolchain, started in turn on one X server with a window manager. Prints the medians and the
# ratios to the plain window. A slow machine never fails it; a run that could not be measured
# does, once every run has been tried, and so does running past LIMIT seconds (default: 120, and
# 30 a run), which it says.
# Usage: startup-wine.sh [RUNS]   (after scripts/windows.sh)
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
build=$bench_root/build/windows
runs=${1:-15}
program=$build/torvelin.exe
bare=$build/bare_window.exe
plain=$build/plain_window_win32.exe
limit=${LIMIT:-$((120 + 3 * (runs + 1) * 30))}
for file in "$program" "$bare" "$plain"; do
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
root=$1 launch=$2 program=$3 bare=$4 plain=$5 runs=$6 results=$7
source "$root/bench/lib.sh"
measure() { # name title exe
    local out
    wineserver -p </dev/null >/dev/null 2>&1
    if out=$(timeout -k 5 90 "$launch" --title "$2" --settle-ms 300 --timeout-ms 40000 -- wine "$3" 2>/dev/null); then
        launch_figures "$1" "$out" >>"$results"
    else
        echo "startup-wine.sh: a run of $3 failed" >&2
    fi
}
# One run of each first, unmeasured: wine's own start-up files and the programs in the cache.
measure warmup "Торвелин." "$program"; measure warmup bare "$bare"; measure warmup plain "$plain"
# Interleaved, each program first in turn.
for ((i = 0; i < runs; i++)); do
    case $((i % 3)) in
        0) measure torvelin "Торвелин." "$program"; measure bare bare "$bare"; measure plain plain "$plain" ;;
        1) measure bare bare "$bare"; measure plain plain "$plain"; measure torvelin "Торвелин." "$program" ;;
        2) measure plain plain "$plain"; measure torvelin "Торвелин." "$program"; measure bare bare "$bare" ;;
    esac
done
INNER
)
within "$limit" startup-wine.sh bash "$bench_root/scripts/lib/wine-session.sh" bash -c "$measurements" \
    measure "$bench_root" "$launch" "$program" "$bare" "$plain" "$runs" "$results" </dev/null

t_torvelin=$(median_of "$results" torvelin 2) m_torvelin=$(median_of "$results" torvelin 3)
t_bare=$(median_of "$results" bare 2) m_bare=$(median_of "$results" bare 3)
t_plain=$(median_of "$results" plain 2) m_plain=$(median_of "$results" plain 3)
n_torvelin=$(count_of "$results" torvelin) n_bare=$(count_of "$results" bare)
n_plain=$(count_of "$results" plain)
echo "runs under wine measured: $n_torvelin of torvelin.exe, $n_bare of bare_window.exe," \
    "$n_plain of plain_window_win32.exe, of $runs each, interleaved"
# printf reads the medians, and writes its figures, with the C locale's decimal point.
LC_ALL=C printf 'time to mapped window   torvelin.exe %7.1f ms   bare Qt window %7.1f ms   plain Win32 window %7.1f ms\n' \
    "$t_torvelin" "$t_bare" "$t_plain"
printf '  ratio to the plain Win32 window: torvelin.exe %s (goal <= 2), bare Qt window %s\n' \
    "$(ratio "$t_torvelin" "$t_plain")" "$(ratio "$t_bare" "$t_plain")"
LC_ALL=C printf 'peak resident memory    torvelin.exe %7.0f kB   bare Qt window %7.0f kB   plain Win32 window %7.0f kB\n' \
    "$m_torvelin" "$m_bare" "$m_plain"
printf '  torvelin.exe %s MB (goal <= 60 MB); ratio to the bare Qt window %s\n' \
    "$(LC_ALL=C awk -v m="$m_torvelin" 'BEGIN { if (m == "nan") print "nan"; else printf "%.1f", m / 1024 }')" \
    "$(ratio "$m_torvelin" "$m_bare")"
((n_torvelin == runs && n_bare == runs && n_plain == runs)) ||
    { echo "startup-wine.sh: not every run was measured" >&2; exit 1; }
