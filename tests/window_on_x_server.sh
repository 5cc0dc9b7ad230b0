#!/usr/bin/env bash
# The real program on a real X server: it maps its window titled "Торвелин." with the
# program's icon, and ends, with success, when the window is closed.
set -euo pipefail
launch=$1
program=$2
output=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$launch" --title "Торвелин." -- "$program")
echo "$output"
grep -qx 'exit_code=0' <<<"$output"
grep -qx 'icon_widths=16,32,48,64,128' <<<"$output"
