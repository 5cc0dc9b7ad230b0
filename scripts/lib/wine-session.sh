#!/usr/bin/env bash
# Runs a command where Torvelin's Windows programs can be tested: a wine prefix of our own (made
# on first use), on a fresh Xvfb with openbox as window manager (without one, wine's modal
# message boxes take no input and each window waits about 2 s for a frame), with wine's server
# already up (a ctest that starts the first wineserver hangs on its pipe).
# Usage: wine-session.sh COMMAND [ARGS...]   (WINEPREFIX overrides build/windows/wineprefix)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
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

# Inside the X session: wine's server, up before the command, and ended with the session
# whatever way the command ends, with wine's processes.
in_session() {
    trap 'wineserver -k 2>/dev/null || true' EXIT
    # The server outlives the commands that start it: its output goes nowhere, or it would hold
    # the caller's pipes open for as long as it runs.
    wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >/dev/null 2>&1
    "$@"
}
# shellcheck source=scripts/lib/x-session.sh
source "$root/scripts/lib/x-session.sh"
# A screen large enough for the window at the largest fonts the tests set: the window keeps to
# the screen it opens on.
x_session --wm 2560x1600x24 in_session "$@"
