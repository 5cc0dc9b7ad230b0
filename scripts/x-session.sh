# shellcheck shell=bash source-path=SCRIPTDIR
# An X server of one's own for the scripts, tests and benchmarks that drive a real program: Xvfb,
# a window manager on it, and a picture of a window with its frame. Sourced for its functions, or
# run as a command in xvfb-run's place:
#   bash scripts/x-session.sh [--wm[=NAME]] SCREEN COMMAND [ARGS...]   (SCREEN e.g. 1280x1024x24)
# runs COMMAND on a new X server, with a window manager on it when --wm is given (openbox, or
# the one NAMEd), and ends both when it ends, with its exit status.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"

# start_x_server SCREEN: starts Xvfb on a display that Xvfb itself picks (-displayfd), so that
# sessions run side by side (ctest -j) never share one, and exports DISPLAY; sets x_server_pid.
# On failure nothing is left running.
start_x_server() {
    local numbers log deadline=$((SECONDS + 20))
    numbers=$(mktemp) log=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$numbers" >"$log" 2>&1 </dev/null &
    x_server_pid=$!
    until [[ -s $numbers ]]; do
        if ((SECONDS >= deadline)) || ! kill -0 "$x_server_pid" 2>/dev/null; then
            echo "$(basename "$0"): Xvfb did not start: $(tail -n 5 "$log")" >&2
            kill "$x_server_pid" 2>/dev/null || true
            rm -f "$numbers" "$log"
            return 1
        fi
        sleep 0.05
    done
    DISPLAY=:$(head -n1 "$numbers")
    export DISPLAY
    rm -f "$numbers" "$log"
}

# start_window_manager [COMMAND...]: starts the window manager (openbox by default), its output
# away from the caller's, and waits until it has announced itself on the root window, which it
# does once it manages the screen; sets wm_pid. On failure nothing is left running.
start_window_manager() {
    (($#)) || set -- openbox --sm-disable
    "$@" </dev/null >/dev/null 2>&1 &
    wm_pid=$!
    wait_for 20 window_manager_ready || {
        echo "$(basename "$0"): the window manager $1 did not start" >&2
        kill "$wm_pid" 2>/dev/null || true
        return 1
    }
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Ends the window manager and the X server, whatever state they are in.
stop_x_session() {
    local pid
    for pid in ${wm_pid:-} ${x_server_pid:-}; do
        kill "$pid" 2>/dev/null || continue
        wait "$pid" 2>/dev/null || true
    done
    return 0
}

# x_session [--wm[=NAME]] SCREEN COMMAND...: as the command above. COMMAND may be a function; it
# runs in a subshell of its own, so that its traps are its own, and keeps stdin.
x_session() {
    local wm=()
    case $1 in
        --wm) wm=(openbox --sm-disable); shift ;;
        --wm=*) wm=("${1#--wm=}"); shift ;;
    esac
    local screen=$1
    shift
    (
        trap stop_x_session EXIT
        start_x_server "$screen" || exit 1
        ((${#wm[@]} == 0)) || start_window_manager "${wm[@]}" || exit 1
        ("$@")
    )
}

# capture_framed WINDOW FILE: a PNG of the window with the frame its window manager draws, and
# whatever stands over it (a message box).
capture_framed() {
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X:/{x=$4}
        /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
        +repage "$2"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    (($# >= 2)) || { echo "usage: x-session.sh [--wm[=NAME]] SCREEN COMMAND [ARGS...]" >&2; exit 2; }
    x_session "$@"
fi
