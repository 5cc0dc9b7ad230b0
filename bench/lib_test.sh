#!/usr/bin/env bash
# The benchmark scripts' helpers: medians, interleaved runs, and the time limit that stops a
# command with everything it started and leaves no pipe held open. Each case runs under C.UTF-8
# and under ru_RU.UTF-8, whose decimal comma must not get into the figures.
set -euo pipefail
fail() { echo "lib_test: $*" >&2; exit 1; }
if (($# == 0)); then
    for locale in C.UTF-8 ru_RU.UTF-8; do
        LANG=$locale LC_ALL=$locale bash "$0" "$locale" || exit 1
    done
    exit 0
fi
# Under the Russian locale that the case names, or the cases prove nothing.
[[ $1 != ru_RU.UTF-8 || $(locale decimal_point 2>/dev/null) == , ]] ||
    fail "ru_RU.UTF-8 is not generated here; bash scripts/install-deps.sh russian-locale makes it"
# shellcheck source=bench/lib.sh
source "$(dirname "$0")/lib.sh"
expect() { [[ $2 == "$3" ]] || fail "under $LC_ALL, $1: '$2', expected '$3'"; }

expect "median of an odd count" "$(printf '%s\n' 5 1 30 | median)" 5
expect "median of an even count" "$(printf '%s\n' 4 1.5 10 2 | median)" 3
expect "median of nothing" "$(median </dev/null)" nan
expect "median of decimals" "$(printf '%s\n' 10 1.5 2 1 | median)" 1.75
expect "median of small decimals" "$(printf '%s\n' 0.25 0.125 0.5 | median)" 0.25
results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%s\n' "a 1 10 0.5" "b 2 20 7.5" "a 3 30 2.5" "a 5 50 1.25" >"$results"
expect "median of a column" "$(median_of "$results" a 3)" 30
expect "median of a column of decimals" "$(median_of "$results" a 4)" 1.25
expect "count of a name" "$(count_of "$results" a)" 3
expect "count of an absent name" "$(count_of "$results" c)" 0
expect "ratio" "$(ratio 3 2)" 1.500
expect "ratio of decimals" "$(ratio 2.5 0.5)" 5.000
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
echo "lib_test: under $1, medians, interleaved runs and time limits hold"
