#!/usr/bin/env bash
# The window in the desktop's colours, on an X server with a window manager and GNOME's settings
# portal (scripts/lib/portal-session.sh): with color-scheme prefer-dark it opens dark, its
# captions and boxes legible, and turns light when the setting goes back to default while it
# runs; without a portal, or with a colour scheme or style the user chose, it keeps its colours.
# Judged on screenshots of the window: the ground is its most frequent colour, a text's contrast
# the greatest of any colour in its place against that ground (tests/screen_contrast.sh).
# Usage: desktop_colours_on_x_server.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
# Both sessions are started from here: the X server, then the portal on a bus of its own.
if [[ ${2:-} != --in-session ]]; then
    exec bash "$root/scripts/lib/x-session.sh" --wm 1280x1024x24 \
        bash "$root/scripts/lib/portal-session.sh" bash "$0" "$program" --in-session
fi
source "$root/scripts/lib/x-session.sh"
source "$root/scripts/lib/portal-session.sh"
source "$here/screen_contrast.sh"
fail() { echo "desktop_colours_on_x_server: $*" >&2; exit 1; }
note() { echo "desktop_colours_on_x_server: $*"; }
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

window=
shot=$work/window.png

# start [ENV=VALUE...] [-- ARGS...]: the program, until its window has drawn its form.
start() {
    local env=() args=()
    while (($#)) && [[ $1 != -- ]]; do env+=("$1"); shift; done
    (($#)) && { shift; args=("$@"); }
    local began
    began=$(date +%s%N)
    env "${env[@]}" "$program" "${args[@]}" >"$work/log" 2>&1 </dev/null &
    pid=$!
    local status=0
    wait_while_running "$pid" 60 found || status=$?
    ((status == 0)) || fail "no window titled «Торвелин.» within 60 s ($status); it said: $(cat "$work/log")"
    wait_for 30 drawn || fail "the window did not draw its captions within 30 s"
    started_ms=$((($(date +%s%N) - began) / 1000000))
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# The desktop asks for dark: the window opens dark, and turns light when asked for no preference.
set_colour_scheme prefer-dark
start
opened_as dark "with prefer-dark"
note "prefer-dark: opened dark, ground #$(ground), luminance $(ground_luminance), drawn after $started_ms ms"
captions_and_boxes_legible dark
cp "$shot" "$work/dark.png"
began=$(date +%s%N)
set_colour_scheme default
wait_for 30 eval 'capture && is_light' || fail "set back to default, the window stayed #$(ground)"
note "default while running: light after $((($(date +%s%N) - began) / 1000000)) ms, ground #$(ground)"
captions_and_boxes_legible light
stop

# The user's own choice wins over the desktop's dark: a colour scheme given by qt6ct (airy, a
# light one, whose window is white), a style set through Qt.
qt6ct_home() { # name colour-scheme (none: qt6ct for the font alone)
    mkdir -p "$work/$1/qt6ct"
    if [[ $2 == none ]]; then
        printf '[Fonts]\ngeneral="DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n'
    else
        printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\n' "$2"
    fi >"$work/$1/qt6ct/qt6ct.conf"
    echo "$work/$1"
}
set_colour_scheme prefer-dark
while read -r name expect settings; do
    read -ra setting <<<"${settings//@airy/$(qt6ct_home airy airy)}"
    setting=("${setting[@]//@font-only/$(qt6ct_home font-only none)}")
    start "${setting[@]}"
    case $expect in
        dark) is_dark || fail "$name: under prefer-dark the ground is #$(ground), not dark" ;;
        light) is_light && [[ $(ground) == EFEFEF ]] || fail "$name: the ground is #$(ground), not the light #EFEFEF" ;;
        *) [[ $(ground) == "$expect" ]] || fail "$name: the ground is #$(ground), not #$expect" ;;
    esac
    note "$name under prefer-dark: ground #$(ground), drawn after $started_ms ms"
    stop
done <<'CASES'
qt6ct's-airy-palette FFFFFF QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=@airy
qt6ct-for-its-font-alone dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=@font-only
QT_STYLE_OVERRIDE light QT_STYLE_OVERRIDE=Fusion
-style light -- -style=fusion
CASES

# No portal on the session bus (a bus that has no service to start one either), and no session
# bus at all: light, at once.
# The session bus as Debian configures it, less the folders of the services it can start.
grep -v '<standard_session_servicedirs' /usr/share/dbus-1/session.conf >"$work/bare-bus.conf"
dbus-daemon --config-file="$work/bare-bus.conf" --nofork --print-address=3 3>"$work/bare-bus.address" &
bare_bus_pid=$!
trap 'kill $pid $bare_bus_pid 2>/dev/null || true; rm -rf "$work"' EXIT
wait_while_running "$bare_bus_pid" 30 test -s "$work/bare-bus.address" || fail "the bare bus did not start"
for bus in "a bus without a portal" "no session bus"; do
    if [[ $bus == "no session bus" ]]; then
        start -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR
    else
        start DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bare-bus.address")"
    fi
    is_light && [[ $(ground) == EFEFEF ]] || fail "$bus: the window opened with the ground #$(ground), not light"
    note "$bus: light, ground #$(ground), drawn after $started_ms ms"
    stop
done
