#!/usr/bin/env bash
# Screenshots of the window under Xvfb with a window manager: the start state, the results and
# each error message at the default font (scale 1 and 2), and the window and an explained error
# at 11 and 16 pt set through the qt6ct platform theme, as desktop users set their font; and the
# same at the default font and at 16 pt in dark, with GNOME's settings portal asking for it.
# Usage: screenshot.sh [OUTPUT_DIR]; refreshes docs/screenshot.png, docs/screenshot-dark.png and
# the docs/window-*.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshots}

# shellcheck source=scripts/lib/x-session.sh
source "$root/scripts/lib/x-session.sh"
program=$root/build/default/ui/torvelin

# The window's pictures at SCALE and POINTS (0: Qt's default font), light or dark, on an X server
# of their own; dark with the settings portal asking for it, on a session bus of its own.
shoot() { # name scale points light|dark
    local config portal=()
    config=$(mktemp -d)
    if (($3 > 0)); then
        mkdir -p "$config/qt6ct"
        printf '[Fonts]\ngeneral="DejaVu Sans,%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' "$3" \
            >"$config/qt6ct/qt6ct.conf"
    fi
    [[ $4 == light ]] || portal=(bash "$root/scripts/lib/portal-session.sh")
    x_session --wm 1920x1400x24 "${portal[@]}" bash "$0" --in-session "$out" "$1" "$2" "$config" "$3" "$4"
    rm -rf "$config"
}

# Runs in a process of its own, in the X session: its variables and trap end with it.
shoot_in_session() { # name scale config points light|dark
    name=$1 scale=$2 config=$3 points=$4 theme=()
    if [[ $5 == dark ]]; then
        source "$root/scripts/lib/portal-session.sh"
        set_colour_scheme prefer-dark
    fi
    ((points > 0)) && theme=(env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=qt6ct)
    "${theme[@]}" env QT_SCALE_FACTOR="$scale" "$program" &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=$(xdotool search --sync --onlyvisible --name '^Торвелин\.$' | head -n1)
    sleep 0.5
    capture() { capture_framed "$window" "$out/$1-$name.png"; }
    # Places on the form in device-independent pixels at the default font; the form scales with
    # its font, so they are scaled by the window's width against its 648 pixels.
    at() {
        local width
        width=$(xwininfo -id "$window" | awk '/Width:/{print $2}')
        xdotool mousemove --window "$window" $(($1 * width / 648)) $(($2 * width / 648))
    }
    click_button() { at 80 284; xdotool click 1; sleep 0.5; }
    retype() { at 40 "$1"; xdotool click --repeat 3 1; xdotool type --window "$window" "$2"; }
    capture start
    click_button
    capture results
    retype 88 0
    click_button
    capture division-by-zero
    xdotool key Return; sleep 0.3
    retype 88 1
    retype 184 53
    click_button
    capture overflow
    xdotool key Return; sleep 0.3
    capture after-error
}

if [[ ${1:-} == --in-session ]]; then
    out=$2
    shift 2
    shoot_in_session "$@"
    exit
fi

bash "$root/scripts/install-deps.sh" core ui tests screenshot
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target torvelin)
mkdir -p "$out"
shoot x1 1 0 light
shoot x2 2 0 light
shoot 11pt 1 11 light
shoot 16pt 1 16 light
shoot dark-x1 1 0 dark
shoot dark-16pt 1 16 dark
cp "$out/results-x1.png" "$root/docs/screenshot.png"
cp "$out/results-dark-x1.png" "$root/docs/screenshot-dark.png"
cp "$out/results-11pt.png" "$root/docs/window-11pt.png"
cp "$out/results-16pt.png" "$root/docs/window-16pt.png"
cp "$out/division-by-zero-x1.png" "$root/docs/error-explained.png"
echo "screenshots in $out"
