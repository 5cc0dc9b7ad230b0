#!/usr/bin/env bash
# Screenshots of the Windows build under wine at 100, 125, 150 and 200 %, with the example's
# results, as docs/windows-PERCENT.png beside the Linux ones. Needs the Windows build
# (scripts/windows.sh). Usage: windows-screenshot.sh [OUTPUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$root/build/windows/torvelin.exe
out=${1:-$root/docs}
[[ -f $exe ]] || { echo "windows-screenshot.sh: no $exe; run scripts/windows.sh first" >&2; exit 1; }
mkdir -p "$out"

bash "$root/scripts/lib/wine-session.sh" bash -s "$root" "$exe" "$out" <<'INNER'
set -euo pipefail
root=$1 exe=$2 out=$3
source "$root/scripts/lib/x-session.sh"
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96' EXIT
for percent in 100 125 150 200; do
    set_dpi $((96 * percent / 100))
    wine "$exe" >/dev/null 2>&1 &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name '^Торвелин\.$' | head -n1)
    until [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; do
        xdotool windowactivate "$window" 2>/dev/null || true
        sleep 0.1
    done
    # Tab to «Вычислить» and press it: the results show digits as well as letters.
    xdotool key Tab Tab Tab space
    sleep 1
    capture_framed "$window" "$out/windows-$percent.png"
    xdotool key alt+F4
    wait "$pid" || true
    echo "windows-screenshot.sh: $out/windows-$percent.png ($(identify -format %wx%h "$out/windows-$percent.png") with the frame)"
done
INNER
