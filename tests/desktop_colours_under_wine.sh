#!/usr/bin/env bash
# torvelin.exe under wine in Windows' app mode: with AppsUseLightTheme 0 in the user's registry
# it opens dark, its captions and boxes legible, and turns light when the value becomes 1 while
# it runs, as Settings' colours set it. Judged on screenshots of the window, as on Linux
# (tests/screen_contrast.sh). Sets the wine prefix's app mode while it runs, so it runs alone.
# Runs inside scripts/lib/wine-session.sh. Usage: desktop_colours_under_wine.sh TORVELIN_EXE
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/wait-for.sh"
source "$here/screen_contrast.sh"
fail() { echo "desktop_colours_under_wine: $*" >&2; exit 1; }
note() { echo "desktop_colours_under_wine: $*"; }

personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
set_app_mode() { wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

window=
shot=$work/window.png

check_caption() { # scheme
    pair_at_least 4.5 "$1" "«Частота тока.»" "$(ground_and_contrast "$shot" "$(caption_region)")"
}

start() { # arguments
    wine "$exe" "$@" >"$work/log" 2>&1 &
    pid=$!
    wait_for 60 found || fail "no window titled «Торвелин.» within 60 s"
    wait_for 30 drawn || fail "the window did not draw its captions within 30 s"
}
close() {
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key alt+F4
    wait_for 30 ended "$pid" || fail "the program did not end after Alt+F4"
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "the program ended with exit code $status"
}

set_app_mode 0
start
opened_as dark "with AppsUseLightTheme 0"
note "AppsUseLightTheme 0: opened dark, ground #$(ground), luminance $(ground_luminance)"
check_caption dark
began=$(date +%s%N)
set_app_mode 1
wait_for 30 eval 'capture && is_light' || fail "with AppsUseLightTheme 1 the window stayed #$(ground)"
note "AppsUseLightTheme 1 while running: light after $((($(date +%s%N) - began) / 1000000)) ms, ground #$(ground)"
check_caption light
close

# Qt's own dark mode, chosen by the user, wins: darkmode=1 darkens the title bar alone.
set_app_mode 0
start -platform windows:darkmode=1
opened_as light "with -platform windows:darkmode=1"
note "-platform windows:darkmode=1 under AppsUseLightTheme 0: light, ground #$(ground)"
close
