#!/usr/bin/env bash
# Startup benchmark of the Windows build under wine: time from the start of `wine PROGRAM` until
# its window is mapped, and the peak resident memory of the program's process a moment later, for
# torvelin.exe, a bare Qt window (bench/bare_window.cpp) built by the same toolchain against the
# same static Qt, and a plain Win32 window (bench/plain_window_win32.cpp) built by the same
# toolchain, started in turn on one X server with a window manager. Prints the medians and the
# ratios to the plain window; fails only when it could not measure, never on a slow machine.
# Usage: startup-wine.sh [RUNS]   (after scripts/windows.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/windows
runs=${1:-15}
program=$build/torvelin.exe
bare=$build/bare_window.exe
plain=$build/plain_window_win32.exe
for file in "$program" "$bare" "$plain"; do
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
launch=$1 program=$2 bare=$3 plain=$4 runs=$5 results=$6
measure() { # name title exe
    local out
    out=$("$launch" --title "$2" --settle-ms 300 --timeout-ms 60000 -- wine "$3" 2>/dev/null) || return 0
    echo "$1 $(sed -n 's/^mapped_ms=//p' <<<"$out") $(sed -n 's/^peak_rss_kb=//p' <<<"$out")" >>"$results"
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
bash "$root/scripts/wine-session.sh" bash -c "$measurements" measure "$launch" "$program" "$bare" \
    "$plain" "$runs" "$results" </dev/null

median() { # name column
    awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
count() { grep -c "^$1 " "$results" || true; }
for name in torvelin bare plain; do
    (($(count $name) > 0)) || { echo "startup-wine.sh: no run of $name was measured" >&2; exit 1; }
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
t_app=$(median torvelin 2) t_bare=$(median bare 2) t_plain=$(median plain 2)
m_app=$(median torvelin 3) m_bare=$(median bare 3) m_plain=$(median plain 3)
echo "runs under wine: $(count torvelin) of torvelin.exe, $(count bare) of bare_window.exe," \
    "$(count plain) of plain_window_win32.exe, of $runs each, interleaved"
printf 'time to mapped window   torvelin.exe %7.1f ms   bare Qt window %7.1f ms   plain Win32 window %7.1f ms\n' \
    "$t_app" "$t_bare" "$t_plain"
printf '  ratio to the plain Win32 window: torvelin.exe %s (goal <= 2), bare Qt window %s\n' \
    "$(ratio "$t_app" "$t_plain")" "$(ratio "$t_bare" "$t_plain")"
printf 'peak resident memory    torvelin.exe %7.0f kB   bare Qt window %7.0f kB   plain Win32 window %7.0f kB\n' \
    "$m_app" "$m_bare" "$m_plain"
printf '  torvelin.exe %.1f MB (goal <= 60 MB); ratio to the bare Qt window %s\n' \
    "$(awk -v m="$m_app" 'BEGIN { print m / 1024 }')" "$(ratio "$m_app" "$m_bare")"
