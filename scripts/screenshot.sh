#!/usr/bin/env bash
# Screenshots of the window under Xvfb: the start state, the results and each error message,
# at scale 1 and 2. Usage: screenshot.sh [OUTPUT_DIR]; docs/screenshot.png shows the results.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
out=${1:-$root/build/screenshots}

bash "$root/scripts/install-deps.sh" core ui screenshot
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target torvelin)
mkdir -p "$out"

# One X server per scale; the commands inside run with DISPLAY set.
shoot() {
    local scale=$1
    xvfb-run -a -s "-screen 0 1600x1200x24" bash -s "$build/ui/torvelin" "$out" "$scale" <<'INNER'
set -euo pipefail
program=$1 out=$2 scale=$3
QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Торвелин\.$' | head -n1)
sleep 0.5
capture() { import -window root -crop "$(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} /Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print w"x"h"+"x"+"y}')" "$out/$1-x$scale.png"; }
key() { xdotool key --window "$window" "$@"; sleep 0.3; }
click_button() {
    # Command1 is at 24,264 (dip) and 113 x 41 in size; click its middle.
    xdotool mousemove --window "$window" $((80 * scale)) $((284 * scale)) click 1
    sleep 0.5
}
capture start
click_button
capture results
# Text2 = 0: division by zero. Tab order: Text1, Text2.
xdotool mousemove --window "$window" $((40 * scale)) $((88 * scale)) click --repeat 3 1
xdotool type --window "$window" 0
click_button
capture division-by-zero
key Return
xdotool mousemove --window "$window" $((40 * scale)) $((88 * scale)) click --repeat 3 1
xdotool type --window "$window" 1
xdotool mousemove --window "$window" $((40 * scale)) $((184 * scale)) click --repeat 3 1
xdotool type --window "$window" 53
click_button
capture overflow
key Return
capture after-error
INNER
}
shoot 1
shoot 2
cp "$out/results-x1.png" "$root/docs/screenshot.png"
echo "screenshots in $out"
