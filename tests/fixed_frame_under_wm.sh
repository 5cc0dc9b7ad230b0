#!/usr/bin/env bash
# The fixed-size window under a window manager that goes by the window's Motif hints (IceWM):
# the manager offers neither resizing nor maximizing it, and its close button and Alt+F4 close
# the window and end the program with exit code 0.
# Usage: fixed_frame_under_wm.sh PROGRAM
set -euo pipefail
program=$1
# shellcheck source=scripts/lib/x-session.sh
source "$(dirname "$0")/../scripts/lib/x-session.sh"
fail() { echo "fixed_frame_under_wm: $*" >&2; exit 1; }

window_shown() { xdotool search --onlyvisible --name '^Торвелин\.$' 2>/dev/null | head -n1; }
window_appeared() { [[ -n $(window_shown) ]]; }
managed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

close_each_way() {
    for close_by in alt+F4 close_button; do
        "$program" &
        pid=$!
        status=0
        wait_while_running "$pid" 60 window_appeared || status=$?
        ((status != 2)) || fail "the program ended before its window appeared: $ended_how"
        ((status != 1)) || fail "no window titled «Торвелин.» appeared within 60 s"
        window=$(window_shown)
        wait_for 30 managed "$window" || fail "the window manager did not frame the window within 30 s"
        actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
        echo "fixed_frame_under_wm: $actions"
        for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
            ! grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "the window manager offers $action"
        done
        grep -q '_NET_WM_ACTION_CLOSE\b' <<<"$actions" || fail "the window manager offers no close"

        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        if [[ $close_by == alt+F4 ]]; then
            xdotool key alt+F4
        else
            # The close button is the rightmost of the title bar's buttons.
            eval "$(xdotool getwindowgeometry --shell "$window")"
            read -r _ right top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
            xdotool mousemove $((X + WIDTH + right - top / 2 - 2)) $((Y - top / 2)) click 1
        fi
        wait_for 30 ended "$pid" || { kill "$pid"; fail "$close_by did not end the program within 30 s"; }
        status=0
        wait "$pid" || status=$?
        ((status == 0)) || fail "after $close_by the program ended with exit code $status"
        echo "fixed_frame_under_wm: $close_by ended the program with exit code 0"
    done
}
x_session --wm=icewm 1280x1024x24 close_each_way
