#!/usr/bin/env bash
# The benchmark scripts' helpers: medians, interleaved runs, and the time limit that stops a
# command with everything it started and leaves no pipe held open.
set -euo pipefail
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
fail() { echo "lib_test: $*" >&2; exit 1; }
expect() { [[ $2 == "$3" ]] || fail "$1: '$2', expected '$3'"; }

expect "median of an odd count" "$(printf '%s\n' 5 1 30 | median)" 5
expect "median of an even count" "$(printf '%s\n' 4 1.5 10 2 | median)" 3
expect "median of nothing" "$(median </dev/null)" nan
results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%s\n' "a 1 10" "b 2 20" "a 3 30" "a 5 50" >"$results"
expect "median of a column" "$(median_of "$results" a 3)" 30
expect "count of a name" "$(count_of "$results" a)" 3
expect "count of an absent name" "$(count_of "$results" c)" 0
expect "ratio" "$(ratio 3 2)" 1.500
expect "ratio to nothing" "$(ratio 3 nan)" nan

order=
first() { order+=F; }
second() { order+=S; }
interleaved 3 first second
expect "interleaved order" "$order" SFFSSF

expect "stdin and status passed on" "$(within 10 test bash -c 'cat; exit 3' <<<piped || echo "status $?")" \
    "piped"$'\n'"status 3"
start=$SECONDS
out=$(within 1 test bash -c 'sleep 60 & echo started; sleep 60' 2>&1) && fail "a command past its limit succeeded"
((SECONDS - start < 10)) || fail "the limit of 1 s took $((SECONDS - start)) s, the output held open"
expect "a command past its limit" "$out" "started"$'\n'"test: stopped after 1 s, the time it is given"
echo "lib_test: medians, interleaved runs and time limits hold"
