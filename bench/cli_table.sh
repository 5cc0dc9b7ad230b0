#!/usr/bin/env bash
# Table benchmark: `torvelin-cli --table` on a table of ROWS rows against its floor, a plain
# copy of the rows that appends the four columns empty (bench/cli_table_copy.cpp): no field
# split, no number read, no UTF-8 checked. Each runs RUNS times in turn on the same file, its
# output to a file; prints the median rows per second of each (wall clock, and of CPU time: the
# program is single-threaded) and their ratio.
# Goals, judged on CPU time, which a shared machine disturbs least: at least 1,000,000 rows/s,
# within 3x of the plain copy. Exits non-zero when it could not measure (a program missing or
# failing, output of the wrong length); never on a slow machine.
# Usage: cli_table.sh PROGRAM FLOOR [ROWS] [RUNS]
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
(($# >= 2)) || { echo "usage: cli_table.sh PROGRAM FLOOR [ROWS] [RUNS]" >&2; exit 2; }
program=$1 floor=$2 rows=${3:-1000000} runs=${4:-7}
require_built cli_table.sh "$program" "$floor" || exit 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Motors of every size, a few of them out of range (overflow) or without pole pairs (division
# by zero), as a catalogue or a page of homework would have them; ';' as spreadsheets export.
LC_ALL=C awk -v rows="$rows" 'BEGIN {
    srand(17)
    for (i = 0; i < rows; i++) {
        pairs = (i % 997 == 0) ? 0 : 1 + int(rand() * 8)
        printf "%d;%d;%d;%d;%d\n", 1 + int(rand() * 100), pairs, 100 + int(rand() * 600),
               1 + int(rand() * 40), 100 + int(rand() * 20000)
    }
}' >"$work/table"

# Times one run, "wall cpu" in seconds; fails unless every row came out.
measure() { # name command...
    local name=$1 times lines
    shift
    TIMEFORMAT='%R %U %S'
    # `time` writes its figures in this shell's locale, C in the subshell; the command keeps the
    # user's (LC_ALL as it was, or none).
    times=$(
        user_lc_all=(-u LC_ALL)
        [[ -z ${LC_ALL:-} ]] || user_lc_all=("LC_ALL=$LC_ALL")
        LC_ALL=C
        { time env "${user_lc_all[@]}" "$@" <"$work/table" >"$work/out" 2>"$work/err"; } 2>&1
    ) || {
        echo "cli_table.sh: $name failed: $(tail -n 1 "$work/err")" >&2
        return 1
    }
    lines=$(wc -l <"$work/out")
    ((lines == rows)) || { echo "cli_table.sh: $name wrote $lines rows of $rows" >&2; return 1; }
    read -r wall user system <<<"$times"
    echo "$name $wall $(LC_ALL=C awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')" >>"$work/times"
}

measure_program() { measure program "$program" --table; }
measure_floor() { measure floor "$floor"; }
measure_floor # unmeasured: both start from a warm cache
: >"$work/times"
interleaved "$runs" measure_program measure_floor

report=$(
    for column in 2 3; do
        echo "$column $(median_of "$work/times" program $column) $(median_of "$work/times" floor $column)"
    done
)
LC_ALL=C awk -v rows="$rows" -v runs="$runs" '
    function rate(seconds) { return seconds > 0 ? rows / seconds : 0 }
    {
        what = ($1 == 2 ? "wall" : "cpu ")
        p = rate($2); f = rate($3)
        if (p == 0 || f == 0) { bad = 1; next }
        printf "%s  torvelin-cli --table %10.0f rows/s   plain copy %10.0f rows/s   ratio %.2fx\n",
               what, p, f, f / p
        if ($1 == 3) { program = p; ratio = f / p }
    }
    END {
        if (bad) { print "cli_table.sh: a time was too short to measure" > "/dev/stderr"; exit 1 }
        printf "%d rows, median of %d runs\n", rows, runs
        printf "goal >= 1000000 rows/s: %s\n", (program >= 1000000 ? "met" : "NOT MET")
        printf "goal <= 3.00x the plain copy: %s\n", (ratio <= 3 ? "met" : "NOT MET")
    }' <<<"$report"
