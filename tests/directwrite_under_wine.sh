#!/usr/bin/env bash
# torvelin.exe's text under wine at 100 % and at 150 %: Qt draws it with GDI where nothing is
# scaled, and with its DirectWrite font engine, which renders every size cleanly, where the
# window is scaled. Qt's font log tells which engine it made (WINEQT_* variables reach the
# program as QT_* ones). Sets the wine prefix's DPI while it runs, so it runs alone.
# Runs inside scripts/lib/wine-session.sh. Usage: directwrite_under_wine.sh TORVELIN_EXE
set -euo pipefail
exe=$1
source "$(dirname "$0")/../scripts/lib/wait-for.sh"

fail() {
    echo "directwrite_under_wine: $*" >&2
    exit 1
}
set_dpi() { wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
trap 'set_dpi 96' EXIT
log=$(mktemp)
window() { xdotool search --onlyvisible --name '^Торвелин\.$' 2>/dev/null | head -n1; }
window_shown() { [[ -n $(window) ]]; }
engine_made() { grep -q 'useDirectWrite=' "$log"; }

for scale in "96 100 false" "144 150 true"; do
    read -r dpi percent direct_write <<<"$scale"
    set_dpi "$dpi"
    WINEQT_LOGGING_RULES=qt.qpa.fonts=true wine "$exe" >"$log" 2>&1 &
    pid=$!
    wait_for 60 window_shown || fail "no window at $percent %"
    wait_for 30 engine_made || fail "Qt's font log names no engine at $percent %: $(cat "$log")"
    xdotool windowactivate --sync "$(window)" >/dev/null 2>&1 || true
    xdotool key alt+F4
    wait_for 30 ended "$pid" || fail "the program did not end at $percent %"
    wait "$pid" || true
    engines=$(grep -o 'useDirectWrite= [a-z]*' "$log" | sort -u)
    [[ $engines == "useDirectWrite= $direct_write" ]] ||
        fail "at $percent % the fonts were made with useDirectWrite=$direct_write expected, got: $engines"
    echo "directwrite_under_wine: at $percent % every font engine has useDirectWrite= $direct_write"
done
rm -f "$log"
