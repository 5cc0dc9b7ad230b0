# shellcheck shell=bash source-path=SCRIPTDIR
# An X server of one's own for the scripts, tests and benchmarks that drive a real program: Xvfb,
# a window manager on it, and a picture of a window with its frame. Sourced for its functions, or
# run as a command in xvfb-run's place:
#   bash scripts/lib/x-session.sh [--wm[=NAME]] SCREEN COMMAND [ARGS...]   (SCREEN e.g. 1280x1024x24)
# runs COMMAND on a new X server, with a window manager on it when --wm is given (openbox, or
# the one NAMEd), and ends both when it ends, with its exit status.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"

# start_x_server SCREEN: starts Xvfb on a display that Xvfb itself picks (-displayfd), so that
# sessions run side by side (ctest -j) never share one, waits until a client can connect, and
# exports DISPLAY; sets x_server_pid. On failure nothing is left running, and the message says
# why: Xvfb's exit status and the last lines it wrote.
# -noreset: an X server resets itself whenever its last client leaves, and drops a client that
# connects meanwhile; so a short client (xprop, setxkbmap) followed by the window manager lost
# the window manager now and then, most often on a loaded machine, where the reset takes long.
start_x_server() {
    local numbers status
    numbers=$(mktemp) x_server_log=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp 3>"$numbers" >"$x_server_log" 2>&1 </dev/null &
    x_server_pid=$!
    status=0
    wait_while_running "$x_server_pid" 60 test -s "$numbers" || status=$?
    if ((status == 0)); then
        DISPLAY=:$(head -n1 "$numbers")
        export DISPLAY
        wait_while_running "$x_server_pid" 60 x_server_answers || status=$?
    fi
    rm -f "$numbers"
    ((status == 0)) && return 0
    tell_failed_wait "$status" "$(basename "$0"): Xvfb did not start" \
        "$(basename "$0"): Xvfb did not take a connection on ${DISPLAY:-a display} within 60 s" \
        "$x_server_log"
    stop_x_session
    return 1
}
x_server_answers() { xprop -root -len 0 _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; }

# start_window_manager [COMMAND...]: starts the window manager (openbox by default), its output
# in a log of its own, and waits until it has announced itself on the root window, which it
# does once it manages the screen; sets wm_pid. On failure nothing is left running, and the
# message says why: the window manager's exit status and the last lines it wrote.
start_window_manager() {
    (($#)) || set -- openbox --sm-disable
    wm_log=$(mktemp)
    "$@" </dev/null >"$wm_log" 2>&1 &
    wm_pid=$!
    local status=0
    wait_while_running "$wm_pid" 60 window_manager_ready || status=$?
    ((status == 0)) && return 0
    tell_failed_wait "$status" "$(basename "$0"): the window manager $1 did not start on $DISPLAY" \
        "$(basename "$0"): the window manager $1 did not announce itself on $DISPLAY within 60 s" \
        "$wm_log"
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    rm -f "$wm_log"
    wm_pid=
    return 1
}
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Ends the window manager and the X server, whatever state they are in.
stop_x_session() {
    local pid
    for pid in ${wm_pid:-} ${x_server_pid:-}; do
        kill "$pid" 2>/dev/null || continue
        wait "$pid" 2>/dev/null || true
    done
    rm -f "${wm_log:-}" "${x_server_log:-}"
    wm_pid= x_server_pid=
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
