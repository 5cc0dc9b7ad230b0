#!/usr/bin/env bash
# The real program on a real X server with the Russian keyboard layout alone, worked from the
# keyboard: the keypad's decimal key types the decimal point into «Число пар полюсов» (1.5 pole
# pairs, rounded to 2, give a rotor speed of 157), and Ctrl with the Russian letters on A and C
# selects and copies the result, which is read back from the clipboard.
# Usage: russian_layout_on_x_server.sh PROGRAM
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/.." && pwd)

# shellcheck source=scripts/lib/x-session.sh
source "$root/scripts/lib/x-session.sh"
pid=
trap 'kill $pid 2>/dev/null || true; stop_x_session' EXIT
fail() {
    echo "russian_layout_on_x_server: $*" >&2
    exit 1
}
start_x_server 1280x1024x24 || fail "no X server"
start_window_manager || fail "no window manager"
setxkbmap -layout ru
[[ $(setxkbmap -query | awk '/layout/{print $2}') == ru ]] || fail "the layout is not ru"

log=$(mktemp)
"$program" >"$log" 2>&1 </dev/null &
pid=$!
window=
found() { window=$(xdotool search --onlyvisible --name '^Торвелин\.$' 2>/dev/null | head -n1); [[ -n $window ]]; }
status=0
wait_while_running "$pid" 60 found || status=$?
((status != 2)) || fail "the program ended before its window appeared: $ended_how; it said: $(cat "$log")"
((status != 1)) || fail "no window titled «Торвелин.» on $DISPLAY within 60 s; the program said: $(cat "$log")"
xdotool windowactivate "$window"
active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }
wait_for 30 active || fail "the window did not become active within 30 s"
keys() { xdotool key --clearmodifiers --delay 30 "$@"; }
# From «Частота тока» to «Число пар полюсов», its text selected and typed over: 1, the keypad's
# decimal key (a comma on this layout, with Num Lock on), 5.
keys Tab ctrl+Cyrillic_ef 1 KP_Separator 5
# Two more to the button, Space; then three past it to the rotor speed, selected and copied.
keys Tab Tab space Tab Tab Tab ctrl+Cyrillic_ef ctrl+Cyrillic_es
copied() { [[ $(xclip -o -selection clipboard 2>/dev/null) == 157 ]]; }
if ! wait_for 30 copied; then
    echo "the rotor speed copied from the window is «$(xclip -o -selection clipboard 2>&1)», not 157" >&2
    exit 1
fi
echo "russian_layout_on_x_server: 1, keypad decimal, 5 gave 1.5 pole pairs and a rotor speed of 157"
