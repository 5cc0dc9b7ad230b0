# shellcheck shell=bash source-path=SCRIPTDIR
# The desktop's settings portal as GNOME runs it, for the tests, benchmarks and screenshots that
# show the window in the desktop's colours: a session bus (dbus-run-session) with Debian's
# xdg-desktop-portal and its GTK backend, which reads GNOME's settings from dconf. Sourced for its
# functions, or run as a command:
#   bash scripts/lib/portal-session.sh COMMAND [ARGS...]
# runs COMMAND with the portal answering on its session bus (DISPLAY must name an X server, for
# the GTK backend), and ends the bus and the portal when it ends, with its exit status.
source "$(dirname "${BASH_SOURCE[0]}")/wait-for.sh"
portal_session_script=$(realpath "${BASH_SOURCE[0]}")

# portal_session COMMAND...: as the command above. The runtime folder (mode 700) and the
# settings' home are made before the bus: the portal and dconf find each other through them, and
# a dconf started with a runtime folder of its own never tells the portal of a change.
portal_session() {
    local home status=0
    home=$(mktemp -d)
    mkdir -m 700 "$home/runtime"
    env XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" \
        GSETTINGS_BACKEND=dconf XDG_CURRENT_DESKTOP=GNOME \
        dbus-run-session -- bash "$portal_session_script" --on-bus "$@" || status=$?
    # The document portal, which the portal starts, unmounts its folder there as it ends.
    wait_for 30 not_mounted "$home/runtime/doc" || true
    rm -rf "$home"
    return "$status"
}

not_mounted() { ! mountpoint -q "$1"; }

# The portal's answer to Settings.Read of the colour scheme: 0, 1 or 2; nothing when it answers
# none.
portal_colour_scheme() {
    gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop \
        --method org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme \
        2>/dev/null | grep -o 'uint32 [0-9]*' | cut -d' ' -f2
}
portal_says() { [[ $(portal_colour_scheme) == "$1" ]]; }

# set_colour_scheme default|prefer-dark|prefer-light: GNOME's setting, as its Appearance panel
# sets it, and waits until the portal reads it back.
set_colour_scheme() {
    local -A number=([default]=0 [prefer-dark]=1 [prefer-light]=2)
    gsettings set org.gnome.desktop.interface color-scheme "$1"
    wait_for 30 portal_says "${number[$1]}" || {
        echo "$(basename "$0"): the portal did not read back color-scheme $1 within 30 s" >&2
        return 1
    }
}

# start_portal LOG: on the session bus, the GTK backend first, then the portal, which looks for
# its backends as it starts; both waited for until the portal answers, their output in LOG. Sets
# portal_pids; on failure says why and leaves nothing running.
start_portal() {
    /usr/libexec/xdg-desktop-portal-gtk >>"$1" 2>&1 &
    portal_pids=($!)
    /usr/libexec/xdg-desktop-portal >>"$1" 2>&1 &
    portal_pids+=($!)
    local status=0
    wait_while_running "${portal_pids[1]}" 60 portal_says 0 || status=$?
    ((status == 0)) && return 0
    tell_failed_wait "$status" "$(basename "$0"): xdg-desktop-portal did not start" \
        "$(basename "$0"): the portal did not answer Settings.Read within 60 s" "$1"
    stop_portal
    return 1
}
stop_portal() {
    kill "${portal_pids[@]}" 2>/dev/null || true
    wait "${portal_pids[@]}" 2>/dev/null || true
    portal_pids=()
}

run_on_bus() {
    local log status=0
    log=$(mktemp)
    if start_portal "$log"; then
        ("$@") || status=$?
        stop_portal
    else
        status=1
    fi
    rm -f "$log"
    return "$status"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    if [[ ${1:-} == --on-bus ]]; then
        shift
        run_on_bus "$@"
    else
        (($# >= 1)) || { echo "usage: portal-session.sh COMMAND [ARGS...]" >&2; exit 2; }
        portal_session "$@"
    fi
fi
