#!/usr/bin/env bash
# The real program on a real X server: it maps its window titled "Торвелин." with the
# program's icon in every size, and ends, with success, when the window is closed.
# Usage: window_on_x_server.sh X11_LAUNCH PROGRAM ICON_WIDTHS (comma-separated)
set -euo pipefail
launch=$1
program=$2
icon_widths=$3
output=$(bash "$(dirname "$0")/../scripts/lib/x-session.sh" 1280x1024x24 \
    "$launch" --title "Торвелин." --wait-property _NET_WM_ICON -- "$program")
echo "$output"
grep -qx 'exit_code=0' <<<"$output"
grep -qx "icon_widths=$icon_widths" <<<"$output"
