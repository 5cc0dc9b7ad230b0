#!/usr/bin/env bash
# Memory over many error reports: the real program on Xvfb under a window manager (openbox).
# Text2 (pole pairs) is set to 0, and then, REPORTS times, a click presses «Вычислить», the error
# message comes up and Enter dismisses it. Prints the resident memory after 50 reports and after
# all of them, and the growth per report; with --heaptrack, runs it again under heaptrack for 50
# and for REPORTS reports and prints the heap still live at the end of each (the program is
# killed there, so heaptrack counts that heap as leaked).
# A slow machine never fails it; a report that does not come or go does, and so does running
# past LIMIT seconds (default: 60, and 0.2 a report, 0.5 with heaptrack), which it says.
# Usage: error_memory.sh [--heaptrack] [REPORTS] [PROGRAM]   (PROGRAM defaults to the built torvelin)
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
heaptrack=0
[[ ${1:-} == --heaptrack ]] && { heaptrack=1; shift; }
reports=${1:-1000}
program=${2:-$bench_build/ui/torvelin}
limit=${LIMIT:-$((60 + reports / 5 + heaptrack * (120 + reports / 2)))}
((reports > 50)) || { echo "error_memory.sh: REPORTS must be over 50" >&2; exit 2; }
require_built error_memory.sh "$program"
bash "$bench_root/scripts/install-deps.sh" ui bench

within "$limit" error_memory.sh bash "$bench_root/scripts/lib/x-session.sh" --wm "$bench_screen" \
    bash -s "$bench_root" "$program" "$reports" "$heaptrack" <<'INNER'
set -uo pipefail
root=$1 program=$2 reports=$3 heaptrack=$4
source "$root/bench/lib.sh"
trap stop_program EXIT

# One error report: a click on «Вычислить» (360, 3960, 1695 x 615 twips in the form), Enter once
# the message is the active window. The click, not a key: after the message the focus is in the
# box that caused it.
report() {
    click_twips 360 3960 1695 615
    wait_for 20 bash -c "[[ \$(xdotool getactivewindow 2>/dev/null) != $app_window ]]" || return 1
    keys Return
    wait_for 20 bash -c "[[ \$(xdotool getactivewindow 2>/dev/null) == $app_window ]]"
}

# Starts COMMAND, makes Text2 0 and gives the button the focus, then reports COUNT errors,
# noting the resident memory after 50 and after the last, and ends the program with HOW: close
# (as the frame's close button does) or kill (SIGKILL, so that heaptrack sees what is still live).
run() { # count how command...
    local count=$1 how=$2 i
    shift 2
    rss50= rss_end=
    start_program "Торвелин." "$@" || { echo "error_memory.sh: no window" >&2; return 1; }
    keys Tab ctrl+a 0 # Text2 = 0
    for ((i = 1; i <= count; i++)); do
        if ! report; then
            echo "error_memory.sh: the message did not come or go at report $i" >&2
            close_program
            return 1
        fi
        ((i == 50)) && rss50=$(rss_kb)
    done
    rss_end=$(rss_kb)
    if [[ $how == kill ]]; then
        kill -KILL "$app_pid"
        wait "$launcher_pid" 2>/dev/null || true
    else
        close_program
    fi
}

run "$reports" close "$program" || exit 1
LC_ALL=C awk -v a="$rss50" -v b="$rss_end" -v n="$reports" 'BEGIN {
    printf "resident memory after 50 error reports %d kB, after %d: %d kB, growth %.3f kB a report (goal <= 0.25)\n",
        a, n, b, (b - a) / (n - 50) }'

if ((heaptrack)); then
    # The program is killed after the reports, so what heaptrack reports as leaked is the heap
    # that was live at that moment.
    # Its figures read with a decimal point, as heaptrack_print writes them under C.
    live() { LC_ALL=C heaptrack_print -f "$1" 2>/dev/null | awk '/^total memory leaked:/ { print $4 }'; }
    bytes() { LC_ALL=C numfmt --from=iec "${1%B}"; }
    declare -A heap
    for count in 50 "$reports"; do
        out=$(mktemp -u /tmp/error_memory.XXXXXX)
        run "$count" kill heaptrack -o "$out" "$program" || exit 1
        wait_for 60 bash -c "ls $out.* >/dev/null 2>&1 && ! pgrep -f heaptrack_interpret >/dev/null"
        heap[$count]=$(live "$(ls "$out".* | head -n 1)")
        rm -f "$out".*
    done
    [[ -n ${heap[50]} && -n ${heap[$reports]} ]] ||
        { echo "error_memory.sh: heaptrack reported no live heap" >&2; exit 1; }
    LC_ALL=C awk -v a="$(bytes "${heap[50]}")" -v b="$(bytes "${heap[$reports]}")" -v n="$reports" 'BEGIN {
        printf "live heap (heaptrack) after 50 error reports %.1f kB, after %d: %.1f kB, growth %.3f kB a report (goal <= 0.25)\n",
            a / 1024, n, b / 1024, (b - a) / 1024 / (n - 50) }'
fi
INNER
