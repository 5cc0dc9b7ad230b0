#!/usr/bin/env bash
# x11_launch on a real X server: it measures the program while other programs' windows come and
# go, and whatever way it ends (no window, SIGTERM), nothing it started is left running and
# nothing it started holds its output open.
# Usage: x11_launch_test.sh X11_LAUNCH X11_FLASH PROGRAM
set -euo pipefail
root=$(dirname "$0")/..
bash "$root/scripts/lib/x-session.sh" 1280x1024x24 bash -s "$root" "$@" <<'INNER'
set -euo pipefail
root=$1 launch=$2 flash=$3 program=$4
source "$root/scripts/lib/wait-for.sh"
scratch=$(mktemp -d)
flasher=
trap 'kill $flasher 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "x11_launch_test: $*" >&2; exit 1; }

# Windows that are destroyed before x11_launch can look at them give it BadWindow errors.
"$flash" >"$scratch/flash" 2>&1 &
flasher=$!
wait_for 30 grep -q flashing "$scratch/flash" || fail "x11_flash did not start within 30 s"
out=$("$launch" --title "Торвелин." -- "$program") || fail "x11_launch failed beside other windows: $out"
grep -qx 'exit_code=0' <<<"$out" || fail "x11_launch reported: $out"
ended "$flasher" && fail "x11_flash ended before x11_launch was done"
echo "x11_launch_test: measured the program while other windows came and went"

# No window, while the other windows still come and go: x11_launch gives up at its timeout, and
# the program, what it started in the background, and what it started in a session of its own
# (as wine starts its wineserver) neither stay in the report's way nor, but for the last, stay
# running.
command='sleep 300 & echo $! >"$0/child"; setsid sh -c "echo \$\$ >$0/daemon; exec sleep 60" &
         echo $$ >"$0/program"; exec sleep 300'
status=0 start=$SECONDS
out=$(timeout 30 "$launch" --title never --timeout-ms 1000 -- sh -c "$command" "$scratch" 2>/dev/null) ||
    status=$?
kill "$(cat "$scratch/daemon")" 2>/dev/null || true
((SECONDS - start < 20)) || fail "the report's output was held open for $((SECONDS - start)) s"
((status == 1)) || fail "with no window x11_launch ended with $status, not 1"
for process in program child; do
    wait_for 30 ended "$(cat "$scratch/$process")" || fail "the $process outlived x11_launch by 30 s"
done
echo "x11_launch_test: with no window, it ended at its timeout and left nothing running"

# Stopped from outside, as `timeout` stops it, it stops what it started.
"$launch" --title never --timeout-ms 60000 -- sh -c 'echo $$ >"$0/stopped"; exec sleep 300' \
    "$scratch" 2>/dev/null &
launcher=$!
wait_for 30 test -s "$scratch/stopped" || fail "the program did not start within 30 s"
kill -TERM "$launcher"
status=0
wait "$launcher" || status=$?
((status == 128 + 15)) || fail "on SIGTERM x11_launch ended with $status"
wait_for 30 ended "$(cat "$scratch/stopped")" || fail "the program outlived x11_launch's SIGTERM by 30 s"
echo "x11_launch_test: on SIGTERM it ended its program"
INNER
