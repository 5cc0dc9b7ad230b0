#!/usr/bin/env bash
# The real program on Wayland, under weston's headless backend: closed as the compositor closes
# a window (xdg_toplevel.close), it ends every time, with exit code 0 — CLOSES times straight
# after start, and CLOSES times after an error message that was shown and dismissed.
# A run that Qt 6.4's Wayland client aborts (below) is counted apart: a few are allowed.
# Usage: ends_under_weston.sh WESTON_REMOTE_MODULE PROGRAM [CLOSES]
set -euo pipefail
module=$1
program=$2
closes=${3:-100}
source "$(dirname "$0")/../../scripts/lib/wait-for.sh"

fail() { echo "ends_under_weston: $*" >&2; exit 1; }

# Qt 6.4's Wayland client destroys a window's frame callback in QWaylandWindow::reset, on the main
# thread as the window is hidden, without the lock under which its frame thread's callback
# listener destroys the same callback when the compositor answers: where the two meet,
# libwayland aborts on the second destruction with this assertion. Not the program's doing, and
# rare (1 in about 1,000 closes here); more than one run in a hundred fails the test. glibc words
# the assertion in the program's locale («Проверочное утверждение «…» не выполнено» under
# ru_RU.UTF-8): the function and the condition are the same in every one.
qt_frame_callback_abort="wl_proxy_unref: .*proxy->refcount > 0"
qt_aborts_allowed=$((2 * closes / 100))

# The compositor's socket and the remote's FIFO live in a runtime folder of the test's own.
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WESTON_REMOTE_DIR=$runtime WAYLAND_DISPLAY=torvelin-test
weston --no-config --backend=headless-backend.so \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --modules="$module" >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
    kill "${pid:-}" 2>/dev/null || true
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
wait_for 20 test -p "$runtime/commands" || { cat "$runtime/weston.log"; fail "weston did not start"; }

serial=0
# Sends a command to the compositor and waits for its reply; sets toplevels.
remote() {
    echo "$*" >"$runtime/commands"
    serial=$((serial + 1))
    wait_for 10 grep -q "^$serial " "$runtime/reply" 2>/dev/null || fail "weston did not answer «$*»"
    read -r _ toplevels <"$runtime/reply"
}
toplevels_are() { remote count; ((toplevels == $1)); }

# evdev key codes
tab=15 leftctrl=29 key_a=30 key_0=11 space=57 enter=28

hangs=0 failures=0 qt_aborts=0
for way in "straight after start" "after an error message"; do
    hung_before=$hangs
    for ((i = 1; i <= closes; i++)); do
        # What the program says is shown only where a run goes wrong.
        QT_QPA_PLATFORM=wayland "$program" >/dev/null 2>"$runtime/program.err" &
        pid=$!
        wait_for 20 toplevels_are 1 || fail "the window did not appear ($way, run $i)"
        if [[ $way == "after an error message" ]]; then
            # No pole pairs, then «Вычислить»: the division by zero is reported; Enter dismisses it.
            remote tap $tab
            remote hold $leftctrl
            remote tap $key_a
            remote free $leftctrl
            remote tap $key_0 $tab $tab $space
            wait_for 10 toplevels_are 2 || fail "no error message appeared (run $i)"
            remote tap $enter
            # A program that ended here is judged by its exit below, as after the close.
            dismissed() { toplevels_are 1 || ended "$pid"; }
            wait_for 10 dismissed || fail "Enter did not dismiss the message (run $i)"
        fi
        # Closed as a user closes a window that does not go at once: again until it has gone.
        close_until_gone() { remote close; ((toplevels == 0)) && ended "$pid"; }
        if ! wait_for 10 close_until_gone; then
            hangs=$((hangs + 1))
            echo "ends_under_weston: run $i ($way): still running 10 s after the close" >&2
            kill -9 "$pid"
        fi
        status=0
        wait "$pid" || status=$?
        if ((status == 134)) && grep -q "$qt_frame_callback_abort" "$runtime/program.err"; then
            qt_aborts=$((qt_aborts + 1))
            echo "ends_under_weston: run $i ($way): aborted by Qt's Wayland client:" >&2
            sed 's/^/    /' "$runtime/program.err" >&2
        elif ((status != 0)); then
            failures=$((failures + 1))
            echo "ends_under_weston: run $i ($way): exit code $status" >&2
            sed 's/^/    /' "$runtime/program.err" >&2
        fi
    done
    echo "ends_under_weston: closed $closes times $way: $((hangs - hung_before)) hung"
done
((hangs == 0 && failures == 0)) || fail "$hangs of $((2 * closes)) closes hung, $failures ended with an error"
((qt_aborts <= qt_aborts_allowed)) ||
    fail "$qt_aborts of $((2 * closes)) closes aborted in Qt's Wayland client, more than $qt_aborts_allowed"
echo "ends_under_weston: every one of $((2 * closes)) closes ended the program, $qt_aborts of them" \
    "in Qt's Wayland client's abort and the rest with exit code 0"
