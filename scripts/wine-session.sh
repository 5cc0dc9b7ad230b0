#!/usr/bin/env bash
# Runs a command where Torvelin's Windows programs can be tested: a wine prefix of our own (made
# on first use), on a fresh Xvfb with openbox as window manager (without one, wine's modal
# message boxes take no input and each window waits about 2 s for a frame), with wine's server
# already up (a ctest that starts the first wineserver hangs on its pipe).
# Usage: wine-session.sh COMMAND [ARGS...]   (WINEPREFIX overrides build/windows/wineprefix)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build/windows/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine: they would ask to be downloaded.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [[ ! -f $WINEPREFIX/.torvelin-ready ]]; then
    echo "wine-session.sh: making the wine prefix $WINEPREFIX" >&2
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1
    # Wine drops the QT_* variables of the Linux environment; QtTest writes its report to
    # stderr only when told to here.
    wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
    # Qt asks for "MS Shell Dlg", which wine maps to Tahoma; without the file, a serif face.
    cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver -w
    touch "$WINEPREFIX/.torvelin-ready"
fi

# The script for inside the X session, passed as an argument so that the command keeps stdin.
session=$(cat <<'INNER'
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
# openbox is ready once it names itself on the root window.
for ((i = 0; i < 500; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.02
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "wine-session.sh: openbox did not start" >&2; exit 1; }
# Whatever way the command ends, wine's server and processes end with the session.
trap 'wineserver -k 2>/dev/null || true; kill "$openbox" 2>/dev/null || true' EXIT
# The server outlives the commands that start it: its output goes nowhere, or it would hold the
# caller's pipes open for as long as it runs.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
"$@"
INNER
)
# A screen large enough for the window at the largest fonts the tests set: the window keeps to
# the screen it opens on.
exec xvfb-run -a -s "-screen 0 2560x1600x24" bash -c "$session" wine-session "$@"
