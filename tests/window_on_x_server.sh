#!/usr/bin/env bash
# The real program on a real X server: it maps its window titled "Торвелин." with the
# program's icon in every size, and ends, with success, when the window is closed; worked from
# the keyboard, every colour pair it draws of its own stands at WCAG 2.2's minimums
# (tests/window_colour_pairs.sh). The environment sets the desktop it runs on:
#   TORVELIN_TEST_COLOUR_SCHEME=prefer-dark   GNOME's settings portal asks for dark
#                                             (scripts/lib/portal-session.sh): the window opens dark
#   TORVELIN_TEST_FONT_POINTS=N               the desktop's font at N points, set through qt6ct
# and TORVELIN_TEST_SHOTS=DIR keeps the screenshots the colours were measured on there.
# Usage: window_on_x_server.sh X11_LAUNCH PROGRAM ICON_WIDTHS (comma-separated)
set -euo pipefail
launch=$1
program=$2
icon_widths=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
scheme=${TORVELIN_TEST_COLOUR_SCHEME:-default}
points=${TORVELIN_TEST_FONT_POINTS:-}
# Two sessions: the start and the close on a bare X server, as the program's first client; then
# the colours with a window manager, which gives the window the keyboard's focus.
if [[ ${4:-} != --in-session ]]; then
    portal=()
    [[ $scheme == default ]] || portal=(bash "$root/scripts/lib/portal-session.sh")
    for wm in "" --wm; do
        bash "$root/scripts/lib/x-session.sh" $wm 1280x1024x24 "${portal[@]}" \
            bash "$0" "$launch" "$program" "$icon_widths" --in-session $wm
    done
    exit
fi
source "$root/scripts/lib/x-session.sh"
source "$here/screen_contrast.sh"
source "$here/window_colour_pairs.sh"
fail() { echo "window_on_x_server: $*" >&2; exit 1; }
note() { echo "window_on_x_server: $*"; }
work=$(mktemp -d)
pid=
# The screenshots the colours are measured on are kept where asked, whatever the outcome.
keep_shots() { [[ -z ${TORVELIN_TEST_SHOTS:-} ]] || cp "$work"/*.png "$TORVELIN_TEST_SHOTS/" 2>/dev/null || true; }
trap 'kill $pid 2>/dev/null || true; keep_shots; rm -rf "$work"' EXIT

if [[ $scheme != default ]]; then
    source "$root/scripts/lib/portal-session.sh"
    set_colour_scheme "$scheme"
fi
if [[ -n $points ]]; then
    mkdir -p "$work/config/qt6ct"
    printf '[Fonts]\ngeneral="DejaVu Sans,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' "$points" \
        >"$work/config/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$work/config
fi

if [[ ${5:-} != --wm ]]; then
    output=$("$launch" --title "Торвелин." --wait-property _NET_WM_ICON -- "$program")
    echo "$output"
    grep -qx 'exit_code=0' <<<"$output" || fail "the program did not end with exit code 0"
    grep -qx "icon_widths=$icon_widths" <<<"$output" || fail "the icon's widths are not $icon_widths"
    exit
fi

# The keys xdotool types are the US layout's, whatever the machine's.
setxkbmap us
"$program" >"$work/log" 2>&1 </dev/null &
pid=$!
window=
shot=$work/window.png
status=0
wait_while_running "$pid" 60 found || status=$?
((status == 0)) || fail "no window titled «Торвелин.» within 60 s ($status); it said: $(cat "$work/log")"
wait_for 30 drawn || fail "the window did not draw its captions within 30 s"
if [[ $scheme == prefer-dark ]]; then opened_as dark "with prefer-dark"; else opened_as light; fi
colour_pairs "$([[ $scheme == prefer-dark ]] && echo dark || echo light)${points:+, $points pt}"
