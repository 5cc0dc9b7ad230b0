#!/usr/bin/env bash
# Startup benchmark: time from the start of the process until its window is mapped, and peak
# resident memory a moment later, for torvelin and for a bare Qt 6 window (the floor), started
# in turn on one X server. Prints the medians and the ratios. A slow machine never fails it; a
# run that could not be measured does, once every run has been tried. At most LIMIT seconds
# (default: 60, and 10 a run), after which it says so and fails. With --portal both start on a
# session bus with GNOME's settings portal (scripts/lib/portal-session.sh) asking for dark, which
# torvelin reads before its window is made.
# Usage: startup.sh [--portal] [RUNS] [PROGRAM]   (PROGRAM defaults to the built torvelin)
set -euo pipefail
portal=()
if [[ ${1:-} == --portal ]]; then
    shift
    portal=(bash "$(dirname "$0")/../scripts/lib/portal-session.sh")
fi
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
runs=${1:-15}
program=${2:-$bench_build/ui/torvelin}
launch=$bench_build/tests/x11_launch
bare=$bench_build/bench/bare_window
limit=${LIMIT:-$((60 + 2 * (runs + 1) * 10))}
require_built startup.sh "$launch" "$bare" "$program"

results=$(mktemp)
trap 'rm -f "$results"' EXIT
within "$limit" startup.sh bash "$bench_root/scripts/lib/x-session.sh" "$bench_screen" \
    "${portal[@]}" bash -s "$bench_root" "$launch" "$program" "$bare" "$runs" "$results" \
    "${#portal[@]}" <<'INNER'
set -uo pipefail
root=$1 launch=$2 program=$3 bare=$4 runs=$5 results=$6 on_portal=$7
source "$root/bench/lib.sh"
if ((on_portal)); then
    source "$root/scripts/lib/portal-session.sh"
    set_colour_scheme prefer-dark >&2 || exit 1
fi
measure() { # name title command
    local out
    if out=$(timeout -k 5 25 "$launch" --title "$2" --settle-ms 300 -- "$3" 2>/dev/null); then
        launch_figures "$1" "$out" >>"$results"
    else
        echo "startup.sh: a run of $3 failed" >&2
    fi
}
measure_torvelin() { measure torvelin "Торвелин." "$program"; }
measure_bare() { measure bare bare "$bare"; }
# One run of each first, unmeasured, so that both start from a warm disk cache.
timeout -k 5 25 "$launch" --title "Торвелин." -- "$program" >/dev/null 2>&1
timeout -k 5 25 "$launch" --title bare -- "$bare" >/dev/null 2>&1
interleaved "$runs" measure_torvelin measure_bare
INNER

t_app=$(median_of "$results" torvelin 2) t_bare=$(median_of "$results" bare 2)
m_app=$(median_of "$results" torvelin 3) m_bare=$(median_of "$results" bare 3)
n_app=$(count_of "$results" torvelin) n_bare=$(count_of "$results" bare)
echo "runs measured: $n_app of torvelin, $n_bare of the bare window, of $runs each, interleaved$( ((${#portal[@]})) && echo ", the portal asking for dark")"
# printf reads the medians, and writes its figures, with the C locale's decimal point.
LC_ALL=C printf 'time to mapped window  torvelin %8.1f ms   bare Qt window %8.1f ms   ratio %s (goal <= 1.05)\n' \
    "$t_app" "$t_bare" "$(ratio "$t_app" "$t_bare")"
LC_ALL=C printf 'peak resident memory   torvelin %8.0f kB   bare Qt window %8.0f kB   ratio %s (goal <= 1.05)\n' \
    "$m_app" "$m_bare" "$(ratio "$m_app" "$m_bare")"
((n_app == runs && n_bare == runs)) || { echo "startup.sh: not every run was measured" >&2; exit 1; }
