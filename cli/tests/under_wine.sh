#!/usr/bin/env bash
# torvelin-cli.exe as a Windows user's command line runs it, under wine: one motor, an error on
# stderr, a Cyrillic argument that comes back whole in its hint, and --table through a pipe with
# Windows line ends; the exit statuses as on Linux.
# Usage: under_wine.sh PROGRAM.exe
set -euo pipefail
program=$1
# The arguments' bytes are UTF-8, as wine reads them under a UTF-8 locale; its own chatter off.
export LC_ALL=C.UTF-8 WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "cli_under_wine: $*" >&2; exit 1; }

# run EXPECTED_STATUS ARGS...: the program's stdout and stderr in $work/out and $work/err
run() {
    local expected=$1 status=0
    shift
    wine "$program" "$@" <"${input:-/dev/null}" >"$work/out" 2>"$work/err" || status=$?
    ((status == expected)) || fail "$* ended with $status, not $expected; stderr: $(cat "$work/err")"
}
expect() { # FILE TEXT: the file holds exactly TEXT
    [[ $(cat "$work/$1"; echo .) == "$2." ]] ||
        fail "$1 holds «$(cat "$work/$1")», not «$2»"
}

run 0 50 1 370 4 1000
expect out $'314 163 3\n'
expect err ''
echo "cli_under_wine: one motor gives 314 163 3"

run 4 50 0 370 4 1000
expect out ''
grep -q '^torvelin-cli: Деление на ноль\.' "$work/err" ||
    fail "no «Деление на ноль.» on stderr: $(cat "$work/err")"
echo "cli_under_wine: no pole pairs: «Деление на ноль.» on stderr, exit status 4"

run 0 '50 Гц' 1 370 4 1000
expect out $'314 163 3\n'
expect err $'torvelin-cli: Частота тока: Прочитано число 50, «\xe2\x81\xa8Гц\xe2\x81\xa9» не прочитано.\n'
echo "cli_under_wine: «50 Гц» comes back whole in its hint"

printf '50;1;370;4;1000\r\n50;0;370;4;1000\r\n' >"$work/table"
input=$work/table run 0 --table
expect out $'50\t1\t370\t4\t1000\t314\t163\t3\t\n50\t0\t370\t4\t1000\t\t\t\tДеление на ноль.\n'
echo "cli_under_wine: --table through a pipe, with Windows line ends"
