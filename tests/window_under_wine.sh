#!/usr/bin/env bash
# torvelin.exe under wine, worked from the keyboard as a user works it: «Вычислить» shows the
# example's results; with no pole pairs it reports a division by zero in a message box, which
# the keyboard dismisses; the window then keeps the inputs as typed, with the focus in the box to
# correct, and calculates again; Alt+F4 ends the program with exit code 0. The texts are read
# through the clipboard, which wine shares with the X server.
# Then, worked from the keyboard again, every colour pair the window draws of its own stands at
# WCAG 2.2's minimums (tests/window_colour_pairs.sh). The environment sets the desktop:
#   TORVELIN_TEST_APP_MODE=dark   Windows' dark app mode (AppsUseLightTheme 0): the window opens dark
#   TORVELIN_TEST_SCALE=PERCENT   the screen's scale (the prefix's DPI), 100 unless set
# Either changes the wine prefix while it runs, which then runs alone. TORVELIN_TEST_SHOTS=DIR
# keeps the screenshots the colours were measured on there.
# Runs inside scripts/lib/wine-session.sh (X server, window manager, wine ready).
# Usage: window_under_wine.sh TORVELIN_EXE
set -euo pipefail
exe=$1
title_pattern='^Торвелин\.$'
app_mode=${TORVELIN_TEST_APP_MODE:-light}
scale=${TORVELIN_TEST_SCALE:-100}

fail() {
    echo "window_under_wine: $*" >&2
    exit 1
}
note() { echo "window_under_wine: $*"; }

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/lib/wait-for.sh"
source "$here/screen_contrast.sh"
source "$here/window_colour_pairs.sh"

personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
restore_prefix() {
    [[ $app_mode == light ]] || wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1 || true
    ((scale == 100)) || set_dpi 96
}
program=
shot=$(mktemp --suffix=.png)
# The screenshots the colours are measured on are kept where asked, whatever the outcome.
keep_shots() { [[ -z ${TORVELIN_TEST_SHOTS:-} ]] || cp "${shot%.png}"*.png "$TORVELIN_TEST_SHOTS/"; }
trap 'kill $program 2>/dev/null || true; restore_prefix; keep_shots; rm -f "${shot%.png}"*' EXIT
[[ $app_mode == light ]] || wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
((scale == 100)) || set_dpi $((96 * scale / 100))

windows_titled() { xdotool search --onlyvisible --name "$title_pattern" 2>/dev/null || true; }
window_count_is() { (($(windows_titled | wc -l) == $1)); }
active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_is_not() { [[ $(clipboard) != "$1" ]]; }

# Whether the clipboard holds TEXT; if not, puts it there again for the next look. A marker put
# there once was seen missing 5 s later on a loaded 2-core machine: wine, the one other client
# of this X server, may take the clipboard as its window starts. xclip stays in the background
# to serve the text; it must not hold ctest's output open.
clipboard_holds() {
    [[ $(clipboard) == "$1" ]] && return 0
    printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
    return 1
}

# The text of the box or message that has the focus, copied with Ctrl+A Ctrl+C.
copy_focused() {
    local marker="<nothing copied $RANDOM>"
    wait_for 30 clipboard_holds "$marker" || fail "the clipboard did not take a marker within 30 s"
    xdotool key ctrl+a ctrl+c
    wait_for 30 clipboard_is_not "$marker" || fail "nothing was copied within 30 s"
    clipboard
}

expect_focused_text() { # expected what
    local text
    text=$(copy_focused)
    [[ $text == "$1" ]] || fail "$2 reads '$text', expected '$1'"
    echo "window_under_wine: $2 reads '$text'"
}

# Starts the program, until its window is active; sets program and window.
start() {
    wine "$exe" &
    program=$!
    wait_for 60 window_count_is 1 || fail "no window titled «Торвелин.» appeared"
    window=$(windows_titled)
    xdotool windowactivate "$window"
    wait_for 30 active_is "$window" || fail "the window did not become active within 30 s"
}
# Alt+F4 ends the program with exit code 0.
close() {
    xdotool windowactivate "$window"
    wait_for 30 active_is "$window" || fail "the window did not become active within 30 s"
    xdotool key alt+F4
    local status=0
    wait "$program" || status=$?
    program=
    [[ $status == 0 ]] || fail "the program ended with exit code $status"
    echo "window_under_wine: Alt+F4 closed the window, exit code 0"
}

start
# The form's 648 × 462 pixels, scaled with the screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
expected=$(((648 * scale + 50) / 100))x$(((462 * scale + 50) / 100))
echo "window_under_wine: window $window, client area ${WIDTH}x${HEIGHT}"
[[ ${WIDTH}x${HEIGHT} == "$expected" ]] || fail "client area is ${WIDTH}x${HEIGHT}, expected $expected"

# The focus starts in Text1; the tab order is Text1 to Text3, the button, Text4 to Text8.
xdotool key Tab Tab Tab space Tab Tab Tab
expect_focused_text 314 "Text6 (angular speed)"
xdotool key Tab
expect_focused_text 163 "Text7 (motor torque)"
xdotool key Tab
expect_focused_text 3 "Text8 (load torque)"

# No pole pairs: ω = F × 6.28 ÷ p divides by zero.
xdotool key Tab Tab ctrl+a 0 Tab Tab space
wait_for 30 window_count_is 2 || fail "no message box appeared within 30 s"
box=$(windows_titled | grep -vx "$window")
wait_for 30 active_is "$box" || fail "the message box did not take the focus within 30 s"
message=$(copy_focused)
grep -q 'Деление на ноль\.' <<<"$message" || fail "the message box says: $message"
echo "window_under_wine: the message box says «Деление на ноль.»"
xdotool key Return
wait_for 30 window_count_is 1 || fail "Return did not dismiss the message box within 30 s"
wait_for 30 active_is "$window" || fail "the window did not get the focus back within 30 s"

# The window carries on: the focus is in the box to correct, Text2, which still holds the 0 as
# typed, and with one pole pair again the button gives the example's results.
expect_focused_text 0 "Text2 (pole pairs) after the message"
xdotool key ctrl+a 1 Tab Tab space Tab Tab Tab
expect_focused_text 314 "Text6 (angular speed) once corrected"

close

start
wait_for 30 drawn || fail "the window did not draw its captions within 30 s"
if [[ $app_mode == dark ]]; then opened_as dark "in the dark app mode"; else opened_as light; fi
colour_pairs "$app_mode, $scale %"
close
