#!/usr/bin/env bash
# The real program on Wayland, under weston's headless backend: closed as the compositor closes
# a window (xdg_toplevel.close), it ends every time, with exit code 0 — CLOSES times straight
# after start, and CLOSES times after an error message that was shown and dismissed.
# A run that Qt 6.4's Wayland client aborts (below) is counted apart: a few are allowed.
# Before the closes, the window's captions and boxes stand at 4.5:1 against their ground on a
# screenshot of the compositor's output (weston-screenshooter), which TORVELIN_TEST_SHOTS=DIR
# keeps there. TORVELIN_TEST_COLOUR_SCHEME=prefer-dark runs it all with GNOME's settings portal
# asking for dark, on a session bus of the test's own, its GTK backend on the compositor: the
# window opens dark.
# Usage: ends_under_weston.sh WESTON_REMOTE_MODULE PROGRAM [CLOSES]
set -euo pipefail
module=$1
program=$2
closes=${3:-100}
scheme=${TORVELIN_TEST_COLOUR_SCHEME:-default}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/wait-for.sh"
source "$here/../screen_contrast.sh"

fail() { echo "ends_under_weston: $*" >&2; exit 1; }
note() { echo "ends_under_weston: $*"; }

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
# Drawn with pixman, so that there are pixels to take; --debug lets weston-screenshooter take them.
# A configuration of the test's own: the shell's fade at start would dim the first screenshots.
printf '[shell]\nstartup-animation=none\nanimation=none\n' >"$runtime/weston.ini"
weston --config="$runtime/weston.ini" --backend=headless-backend.so --use-pixman --debug \
    --width=1280 --height=1024 \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --modules="$module" >"$runtime/weston.log" 2>&1 &
weston=$!
bus=
cleanup() {
    kill "${pid:-}" 2>/dev/null || true
    if [[ -n $bus ]]; then
        stop_portal
        kill "$bus" 2>/dev/null || true
        # The document portal, which the portal starts, unmounts its folder as it ends.
        wait_for 30 not_mounted "$runtime/doc" || true
    fi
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

if [[ $scheme != default ]]; then
    source "$here/../../scripts/lib/portal-session.sh"
    # GNOME's settings in dconf, kept in the runtime folder, which is made before the bus.
    export XDG_CONFIG_HOME=$runtime/config XDG_CACHE_HOME=$runtime/cache XDG_DATA_HOME=$runtime/data
    export GSETTINGS_BACKEND=dconf XDG_CURRENT_DESKTOP=GNOME GDK_BACKEND=wayland
    unset DISPLAY
    mkfifo "$runtime/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$runtime/bus" >"$runtime/bus.log" 2>&1 &
    bus=$!
    read -r -t 60 DBUS_SESSION_BUS_ADDRESS <"$runtime/bus" || fail "the session bus did not start: $(<"$runtime/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS
    start_portal "$runtime/portal.log" || fail "the settings portal did not start"
    set_colour_scheme "$scheme" || fail "the portal did not take color-scheme $scheme"
fi

# The window's client area on a screenshot of the output: the ground colour's extent, less the
# frame that Qt's Wayland client draws about it (its bradient decoration: 3 pixels, 30 above).
mkdir "$runtime/shots"
shot=$runtime/window.png
window_shot() {
    rm -f "$runtime/shots"/*.png
    (cd "$runtime/shots" && timeout 20 weston-screenshooter >/dev/null 2>&1) || return 1
    local output ground w h x y
    output=$(echo "$runtime/shots"/*.png)
    [[ -f $output ]] || return 1
    # Below weston's panel, whose dark greys a dark window shares.
    convert "$output" -crop 1280x984+0+40 +repage "$runtime/below_panel.png"
    ground=$(ground_and_contrast "$runtime/below_panel.png" | cut -d' ' -f1)
    IFS='x+' read -r w h x y < <(convert "$runtime/below_panel.png" -fill black +opaque "#$ground" \
        -fill white -opaque "#$ground" -format %@ info:-)
    convert "$runtime/below_panel.png" -crop "$((w - 6))x$((h - 33))+$((x + 3))+$((y + 30))" +repage "$shot"
}
QT_QPA_PLATFORM=wayland "$program" >"$runtime/program.log" 2>&1 &
pid=$!
wait_for 20 toplevels_are 1 || fail "the window did not appear: $(cat "$runtime/program.log")"
# As screen_contrast.sh's drawn, on the compositor's screenshot in place of an X window's.
captions_drawn() { window_shot && caption_stands_out; }
wait_for 30 captions_drawn || fail "no screenshot showed the window's captions within 30 s"
if [[ $scheme == prefer-dark ]]; then opened_as dark "with prefer-dark"; else opened_as light; fi
[[ -z ${TORVELIN_TEST_SHOTS:-} ]] || cp "$shot" "$TORVELIN_TEST_SHOTS/wayland-$scheme.png"
captions_and_boxes_legible "$scheme"
close_until_gone() { remote close; ((toplevels == 0)) && ended "$pid"; }
wait_for 10 close_until_gone || fail "the screenshot's window did not close"
wait "$pid" || true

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
