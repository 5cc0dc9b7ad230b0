#!/usr/bin/env bash
# What the screen reader Orca says while a user works PROGRAM (run with its ARGs, if any) from
# the keyboard as each SCENARIO tells. Each scenario runs in a session made for it: an X server
# with openbox and the US keyboard layout, a D-Bus session with the accessibility bus, and a home
# of its own, so that nothing of the user's settings is read or changed. Orca logs every
# utterance, with or without a speech synthesizer; the steps wait for those lines, each within a
# deadline, and each session has a time limit. A scenario that fails prints the last utterances,
# and the exit status is then 1. Nothing started here outlives its session: each has a process
# group of its own, ended at its close.
# Usage: orca_speaks.sh PROGRAM SCENARIO...
#        orca_speaks.sh PROGRAM [ARG...] -- SCENARIO...
# PROGRAM runs in the session's X server, session bus and home, in a folder of its own (so a
# path among its ARGs is absolute), and has to run until it is ended with TERM; it may be a
# script that starts what is tested (page_in_chromium.sh SITE).
#
# SCENARIO is a bash file of steps, run in order:
#   window TITLE        waits until the window titled TITLE is active for Orca
#   key KEYS...         presses keys, one after another (xdotool names: Tab, space, ctrl+a)
#   type TEXT           types TEXT
#   expect REGEX        waits until an utterance since the last window, key or type matches
#   expect_focus REGEX  waits for the first move of focus since then to a control of the
#                       window, and fails unless what Orca says of that control matches: all
#                       it says for the move, with a space between utterances (in a web
#                       page what the focus enters comes first: "main content form ...")
# REGEX is an extended regular expression. ORCA_SPEAKS_LOGS=DIR keeps Orca's whole debug log of
# each scenario there, as NAME.log. ORCA_SPEAKS_COLOUR_SCHEME=prefer-dark runs each session with
# GNOME's settings portal asking for dark (scripts/lib/portal-session.sh), and the window step
# then waits until the window is dark as well; the scenarios expect what they expect in light.
set -euo pipefail

time_limit=90 # seconds, for each scenario's whole session
step_limit=20 # seconds, for each wait
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib/x-session.sh
source "$here/../../scripts/lib/x-session.sh"

# The utterances in Orca's debug log from line FIRST on, one a line: "LINE<tab>TEXT".
utterances() { # log first
    tail -n "+$2" "$1" 2>/dev/null | awk -v first="$2" '
        sub(/^[0-9:.]+ - SPEECH OUTPUT: \047/, "") {
            sub(/\047( voice=[a-z]+)? ?\{.*$/, "")
            print first + NR - 1 "\t" $0
        }'
}

print_speech_tail() { # log
    echo "--- the last utterances that Orca logged:"
    utterances "$1" 1 | tail -n 25 | cut -f 2- | sed 's/^/    /'
    echo "---"
}

# ----- Outside the sessions: the time limit, and the end of everything a session started.
if [[ ${1:-} != --session ]]; then
    usage="usage: orca_speaks.sh PROGRAM [ARG... --] SCENARIO..."
    (($# >= 2)) || { echo "$usage" >&2; exit 2; }
    program=("$(realpath "$1")")
    shift
    [[ -x ${program[0]} ]] || { echo "orca_speaks: ${program[0]} is no program" >&2; exit 2; }
    # The program's arguments, up to --, where there is one.
    for arg in "$@"; do
        [[ $arg == -- ]] || continue
        while [[ $1 != -- ]]; do
            program+=("$1")
            shift
        done
        shift
        break
    done
    (($# >= 1)) || { echo "$usage" >&2; exit 2; }
    scenarios=()
    for scenario in "$@"; do
        [[ -r $scenario ]] || { echo "orca_speaks: cannot read $scenario" >&2; exit 2; }
        scenarios+=("$(realpath "$scenario")")
    done
    for tool in orca Xvfb openbox setxkbmap xdotool xprop dbus-daemon; do
        command -v "$tool" >/dev/null || { echo "orca_speaks: $tool is missing" >&2; exit 2; }
    done

    work=
    timeout_pid=
    group_ended() { ! kill -0 -- "-$1" 2>/dev/null; }
    end_session() {
        local group
        [[ -z $timeout_pid ]] || kill "$timeout_pid" 2>/dev/null || true
        [[ -n $work ]] || return 0
        if [[ -s $work/group ]]; then
            group=$(<"$work/group")
            kill -TERM -- "-$group" 2>/dev/null || true
            wait_for 10 group_ended "$group" || kill -KILL -- "-$group" 2>/dev/null || true
        fi
        if [[ -n ${ORCA_SPEAKS_LOGS:-} && -f $work/orca.log ]]; then
            cp "$work/orca.log" "$ORCA_SPEAKS_LOGS/$(basename "$scenario" .scenario).log"
        fi
        rm -rf "$work"
        work=
    }
    trap end_session EXIT
    trap 'exit 1' INT TERM HUP

    failed=()
    for scenario in "${scenarios[@]}"; do
        echo "=== $(basename "$scenario")"
        work=$(mktemp -d "${TMPDIR:-/tmp}/orca-speaks.XXXXXX")
        # setsid gives the session a process group of its own, which end_session ends as a
        # whole. In the background, so that a signal to this script is taken at once.
        timeout --kill-after=10 "$time_limit" \
            setsid bash "$0" --session "$work" "$scenario" "${program[@]}" &
        timeout_pid=$!
        status=0
        wait "$timeout_pid" || status=$?
        timeout_pid=
        if ((status == 124 || status == 137)); then
            echo "orca_speaks: FAILED: the scenario took longer than its limit of $time_limit s"
            print_speech_tail "$work/orca.log"
        fi
        end_session
        ((status == 0)) || failed+=("$(basename "$scenario")")
    done
    ((${#failed[@]} == 0)) || echo "orca_speaks: failed: ${failed[*]}"
    echo "orca_speaks: $((${#scenarios[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
    ((${#failed[@]} == 0)) || exit 1
    exit 0
fi

# ----- Inside the session.
work=$2
scenario=$3
program=("${@:4}")
log=$work/orca.log
read -r -a own_stat <"/proc/$$/stat"
echo "${own_stat[4]}" >"$work/group" # the process group, which setsid made for the session

# Set before the first process starts, since the accessibility bus takes its socket's place and
# its display from the environment of the session bus.
mkdir -p "$work"/{home,config,data,cache,runtime}
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime XAUTHORITY=$work/home/.Xauthority
colour_scheme=${ORCA_SPEAKS_COLOUR_SCHEME:-}
# The portal reads GNOME's settings from dconf, which the bus starts with its own environment.
[[ -z $colour_scheme ]] || export GSETTINGS_BACKEND=dconf XDG_CURRENT_DESKTOP=GNOME
# Orca's messages and role names in English, whatever the user's language.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb GDK_BACKEND=x11
# Qt offers its widgets to the accessibility bus even before a screen reader asks for them.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca speaks to its log only: the speech server it would start is refused.
export SPEECHD_CMD=/bin/false

# Ended last started first: the program, Orca, openbox, the session bus, the X server.
pids=()
names=()
stop_signals=()
started() { # pid name [signal that ends it]
    pids+=("$1")
    names+=("$2")
    stop_signals+=("${3:-TERM}")
}
stop_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "-${stop_signals[i]}" "${pids[i]}" 2>/dev/null || continue
        wait_for 10 ended "${pids[i]}" || {
            echo "orca_speaks: ${names[i]} did not end when asked to; killed"
            kill -KILL "${pids[i]}" 2>/dev/null || true
        }
        wait "${pids[i]}" 2>/dev/null || true
    done
}
# Quiet: bash would tell of Orca's KILL.
trap 'stop_all 2>/dev/null' EXIT

fail() {
    echo "orca_speaks: FAILED at step $step_number ($step): $*"
    [[ -f $log ]] && print_speech_tail "$log"
    exit 1
}
step_number=0
step="start"

start_x_server 1280x1024x24 || fail "the X server did not start"
started "$x_server_pid" "the X server"
setxkbmap us

# The session bus tells where it is through a pipe once it takes connections.
mkfifo "$work/bus"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
started "$!" "the session bus"
read -r -t 60 DBUS_SESSION_BUS_ADDRESS <"$work/bus" ||
    fail "the session bus did not start: $(<"$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS

start_window_manager || fail "openbox did not start"
started "$wm_pid" openbox

if [[ -n $colour_scheme ]]; then
    source "$here/../../scripts/lib/portal-session.sh"
    source "$here/../screen_contrast.sh"
    start_portal "$work/portal.log" || fail "the settings portal did not start"
    for pid in "${portal_pids[@]}"; do started "$pid" "the settings portal"; done
    set_colour_scheme "$colour_scheme" || fail "the portal did not take color-scheme $colour_scheme"
fi

read -r shebang <"$(command -v orca)"
read -r -a interpreter <<<"${shebang#\#!}"
"${interpreter[@]}" "$here/orca_launcher.py" "$(command -v orca)" --disable braille \
    --debug-file "$log" >"$work/orca.out" 2>&1 &
# Orca takes TERM in Python code, which its main loop may not run for long while no event comes;
# it keeps nothing that needs an orderly end.
orca_pid=$!
started "$orca_pid" Orca KILL
orca_ready() { grep -q "^[0-9:.]* - SPEECH OUTPUT: 'Screen reader on\.'" "$log" 2>/dev/null; }
status=0
wait_while_running "$orca_pid" 60 orca_ready || status=$?
((status != 2)) || fail "Orca did not start: $ended_how; it said: $(tail -n 5 "$work/orca.out")"
((status != 1)) || fail "Orca did not say it was on within 60 s: $(tail -n 5 "$work/orca.out")"

(cd "$work" && exec "${program[@]}") >"$work/program.log" 2>&1 &
program_pid=$!
started "$program_pid" "the program"

# Log lines up to here have been looked at; the waits look at the lines after.
mark=$(wc -l <"$log")

both_alive() {
    kill -0 "$program_pid" 2>/dev/null ||
        fail "the program ended: $(tail -n 5 "$work/program.log")"
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(tail -n 5 "$work/orca.out")"
}

begin_step() {
    ((++step_number))
    step="$*"
}

# Orca's move of its focus: "ORCA: Changing locusOfFocus from [role | name] to [role | name]".
focus_moves() { # first
    tail -n "+$1" "$log" | awk -v first="$1" '
        / - ORCA: Changing locusOfFocus from / { print first + NR - 1 "\t" $0 }'
}

# The waits' conditions; each sets found to what it found.
window_active() { # title
    both_alive
    found=$(focus_moves "$((mark + 1))" | grep -F "| $1]. Notify:" | head -n 1)
    [[ -n $found ]]
}
spoken() { # regex
    both_alive
    found=$(utterances "$log" "$((mark + 1))" | cut -f 2- | grep -E -m 1 -- "$1")
}
# What Orca said for the move of its focus on line FIRST: the utterances up to the line its event
# manager writes once it has handled the event, one after another with a space between. In a web
# page they begin with what the focus enters (a landmark, a form), and the control follows.
# Fails while the event is still being handled.
said_of_move() { # first
    awk -v first="$1" '
        NR < first { next }
        / - EVENT MANAGER: locusOfFocus: / { done = 1; exit }
        sub(/^[0-9:.]+ - SPEECH OUTPUT: \047/, "") {
            sub(/\047( voice=[a-z]+)? ?\{.*$/, "")
            said = said (said == "" ? "" : " ") $0
        }
        END { print said; exit !done }' "$log"
}
# The first move to a control, with what Orca said of it.
control_focused() {
    both_alive
    found=$(focus_moves "$((mark + 1))" | grep -v -E ' to \[(frame|dialog|alert|window) \|' |
        head -n 1)
    [[ -n $found ]] || return 1
    said=$(said_of_move "${found%%$'\t'*}")
}

window() {
    begin_step window "$@"
    wait_for "$step_limit" window_active "$1" ||
        fail "Orca did not report the window «$1» active within $step_limit s"
    mark=${found%%$'\t'*}
    if [[ $colour_scheme == prefer-dark ]]; then
        window=$(xdotool search --onlyvisible --name "^${1//./\\.}\$" | head -n1) shot=$work/window.png
        wait_for "$step_limit" eval 'capture && is_dark' ||
            fail "the window «$1» is not dark within $step_limit s: its ground is #$(ground)"
        echo "ok  window «$1», dark: ground #$(ground)"
        return
    fi
    echo "ok  window «$1»"
}

key() {
    local name
    for name in "$@"; do
        begin_step key "$name"
        both_alive
        mark=$(wc -l <"$log")
        xdotool key --clearmodifiers "$name"
        echo "ok  key $name"
    done
}

type() {
    begin_step type "$@"
    both_alive
    mark=$(wc -l <"$log")
    xdotool type --clearmodifiers -- "$1"
    echo "ok  type $1"
}

expect() {
    begin_step expect "$@"
    wait_for "$step_limit" spoken "$1" ||
        fail "nothing that Orca said within $step_limit s matches /$1/"
    echo "ok  expect /$1/: «$found»"
}

expect_focus() {
    begin_step expect_focus "$@"
    wait_for "$step_limit" control_focused ||
        fail "Orca did not move its focus to a control within $step_limit s"
    local control=${found#* to }
    control=${control%. Notify:*}
    [[ $said =~ $1 ]] ||
        fail "the first control to get focus was $control, said as «$said»; /$1/ expected"
    echo "ok  expect_focus /$1/: «$said»"
}

# shellcheck source=/dev/null
source "$scenario"
echo "orca_speaks: passed: $step_number steps of $(basename "$scenario")"
