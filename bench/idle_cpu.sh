#!/usr/bin/env bash
# Idle benchmark with long text: the real program on Xvfb under a window manager (openbox). A
# megabyte of digits, then ten, is pasted with Ctrl+V into the focused box Text1; the program then
# sits idle with the cursor blinking at the end of the text, and its CPU time (utime + stime from
# /proc) is read over SECONDS. After each idle spell, Tab moves to Text2 and digits are typed
# there; a keystroke's latency is the time from sending the keys until the program hands out
# the new text as the X primary selection (Ctrl+A in a box sets it), that is, until it has
# handled them. Prints the figures. A slow machine never fails it; a paste or key that is never
# handled does, and so does running past LIMIT seconds (default: 300, and 2 a second of idling),
# which it says.
# Usage: idle_cpu.sh [SECONDS] [PROGRAM]   (PROGRAM defaults to the built torvelin)
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
seconds=${1:-10}
program=${2:-$bench_build/ui/torvelin}
limit=${LIMIT:-$((300 + 2 * 2 * seconds))}
require_built idle_cpu.sh "$program"
bash "$bench_root/scripts/install-deps.sh" ui bench

within "$limit" idle_cpu.sh bash "$bench_root/scripts/lib/x-session.sh" --wm "$bench_screen" \
    bash -s "$bench_root" "$program" "$seconds" <<'INNER'
set -uo pipefail
root=$1 program=$2 seconds=$3
source "$root/bench/lib.sh"
trap stop_program EXIT
start_program "Торвелин." "$program" || { echo "idle_cpu.sh: no window" >&2; exit 1; }
clock=$(getconf CLK_TCK)
unmeasured=0 # pastes and keys that were never handled

# Pastes BYTES digits ending in MARKER over the focused box's text (all selected, as focus
# brought by Tab leaves it: Ctrl+A would copy a megabyte into the primary selection) and waits
# until the paste is in: Shift+Left then selects the marker, which becomes the primary selection.
paste_digits() { # bytes marker
    local start
    { head -c $(($1 - 1)) /dev/zero | tr '\0' '7'; printf '%s' "$2"; } |
        xclip -selection clipboard -quiet >/dev/null 2>&1 &
    local server=$!
    wait_for 10 bash -c 'xclip -o -selection clipboard -t TARGETS >/dev/null 2>&1'
    start=$(now_ms)
    keys ctrl+v shift+Left
    paste_ms=$(wait_primary "$2" "$start" 120) || ((++unmeasured))
    keys Right
    kill "$server" 2>/dev/null; wait "$server" 2>/dev/null
}

# Waits until the program has used under 3 % of a core over a second (its repaints after the
# paste are over), for at most 60 seconds: a program that never gets there is measured as it is.
settle() {
    local deadline=$((SECONDS + 60)) before
    while ((SECONDS < deadline)); do
        before=$(cpu_ticks)
        sleep 1
        (($(cpu_ticks) - before < clock * 3 / 100)) && return 0
    done
    return 1
}

idle_percent() {
    settle || echo -n "(still busy after 60 s) " >&2
    local before after start end
    before=$(cpu_ticks) start=$(now_ms)
    sleep "$seconds"
    after=$(cpu_ticks) end=$(now_ms)
    LC_ALL=C awk -v t=$((after - before)) -v c="$clock" -v ms=$((end - start)) 'BEGIN { printf "%.2f", 100 * t / c / (ms / 1000) }'
}

# Tab to Text2 and a digit typed there (the first latency), then more digits (the median).
typing_latency() {
    local start
    start=$(now_ms)
    keys Tab 4 ctrl+a
    first_ms=$(wait_primary 4 "$start") || ((++unmeasured))
    local d time times=()
    for d in 5 6 7 8 9 5 6 7 8 9; do
        start=$(now_ms)
        keys "$d" ctrl+a
        if time=$(wait_primary "$d" "$start"); then times+=("$time"); else ((++unmeasured)); fi
    done
    next_ms=$(printf '%s\n' "${times[@]}" | median)
    keys shift+Tab # back to Text1, its whole text selected
}

echo "idle over ${seconds} s, Text1 focused, cursor blinking at the end of its text"
keys Tab shift+Tab # Text1's text all selected, as after each round
for size in 1 10; do
    paste_digits $((size << 20)) $((size == 1 ? 2 : 3)) # one digit, unlike the 7s
    cpu=$(idle_percent)
    typing_latency
    printf '%2d MB of digits in Text1: paste %s ms, idle CPU %s %% of a core (goal <= 2), ' \
        "$size" "$paste_ms" "$cpu"
    printf 'Tab + key into Text2 answered in %s ms (goal <= 100), further keys %s ms (median)\n' \
        "$first_ms" "$next_ms"
done
((unmeasured == 0)) || { echo "idle_cpu.sh: $unmeasured pastes or keys were never handled" >&2; exit 1; }
INNER
