# shellcheck shell=bash
# Helpers for the benchmark scripts in bench/, sourced by them and by the X sessions they run:
# time limits, medians, interleaved runs, and driving the real program on an X server under a
# window manager (scripts/lib/x-session.sh). Not run on its own.

bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bench_build=${TORVELIN_BUILD_DIR:-$bench_root/build/default}
bench_screen=1280x1024x24
# shellcheck source=scripts/lib/x-session.sh
source "$bench_root/scripts/lib/x-session.sh"

# Fails, naming the programs that are not built.
require_built() { # name file...
    local name=$1 file missing=0
    shift
    for file in "$@"; do
        [[ -x $file ]] || { echo "$name: $file is missing; build first" >&2; missing=1; }
    done
    return "$missing"
}

# Runs COMMAND, and everything it starts, for at most SECONDS; when the time is up, says so and
# fails with 124. COMMAND keeps stdin. timeout runs it in a process group of its own, which the
# terminal's Ctrl+C does not reach, so an interrupt or SIGTERM of this shell is passed on.
within() { # seconds name command...
    local seconds=$1 name=$2 limited status
    shift 2
    timeout --kill-after=10 "$seconds" "$@" <&0 &
    limited=$!
    trap 'kill -TERM "$limited" 2>/dev/null' INT TERM HUP
    while :; do
        status=0
        wait "$limited" || status=$?
        kill -0 "$limited" 2>/dev/null || break # ended, not only interrupted
    done
    trap - INT TERM HUP
    ((status == 124)) && echo "$name: stopped after $seconds s, the time it is given" >&2
    return "$status"
}

# The figures are written and read the C locale's way, with a decimal point, whatever the user's
# locale: sort -g, awk and printf would take a decimal comma under ru_RU.UTF-8.

# The median of the numbers on stdin; "nan" if there are none.
median() {
    LC_ALL=C sort -g | LC_ALL=C awk '{ v[NR] = $1 }
        END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of COLUMN over the lines of FILE that start with NAME.
median_of() { # file name column
    LC_ALL=C awk -v n="$2" -v c="$3" '$1 == n { print $c }' "$1" | median
}

# How many lines of FILE start with NAME.
count_of() { # file name
    LC_ALL=C awk -v n="$2" '$1 == n { k++ } END { print k + 0 }' "$1"
}

ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { if (a == "nan" || b == "nan" || b == 0) print "nan"; else printf "%.3f", a / b }'; }

# Runs the commands FIRST and SECOND RUNS times each, taking turns at going first, so that a
# drift of the machine's speed weighs on both alike.
interleaved() { # runs first second
    local i
    for ((i = 0; i < $1; i++)); do
        if ((i % 2)); then "$2"; "$3"; else "$3"; "$2"; fi
    done
}

# One run's line of results from x11_launch's report: NAME, the milliseconds until the window was
# mapped, and the peak resident memory in kB.
launch_figures() { # name report
    echo "$1 $(sed -n 's/^mapped_ms=//p' <<<"$2") $(sed -n 's/^peak_rss_kb=//p' <<<"$2")"
}

# Runs COMMAND (the program, or a wrapper that starts it), waits for the window titled TITLE and
# makes it the active window. Sets app_window, app_pid (the program's, from the window) and
# launcher_pid (the command's).
start_program() { # title command...
    local title=$1
    shift
    "$@" </dev/null >/dev/null 2>&1 &
    launcher_pid=$!
    local deadline=$((SECONDS + 60))
    app_window=
    while [[ -z $app_window ]]; do
        ((SECONDS < deadline)) || return 1
        app_window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
        [[ -n $app_window ]] || sleep 0.05
    done
    app_pid=$(xdotool getwindowpid "$app_window" 2>/dev/null) || app_pid=$launcher_pid
    xdotool windowactivate --sync "$app_window" >/dev/null 2>&1 || true
    wait_for 10 bash -c "[[ \$(xdotool getactivewindow 2>/dev/null) == $app_window ]]"
}

# Closes the window as the frame's close button does (Alt+F4 in openbox) and waits for the
# program to end.
close_program() {
    xdotool windowactivate --sync "$app_window" >/dev/null 2>&1
    keys alt+F4
    wait_for 30 ended "$app_pid" || kill "$app_pid" 2>/dev/null
    wait "$launcher_pid" 2>/dev/null || true
}

# Ends the program, whatever state it is in.
stop_program() {
    [[ -n ${app_pid:-} ]] && kill -KILL "$app_pid" 2>/dev/null
    [[ -n ${launcher_pid:-} ]] && { kill "$launcher_pid" 2>/dev/null; wait "$launcher_pid" 2>/dev/null; }
    return 0
}

# Keys to the active window, as typed on the keyboard.
keys() { xdotool key --clearmodifiers --delay 0 "$@"; }

# A click in the middle of a control placed at LEFT, TOP, WIDTH x HEIGHT twips in the program's
# form, wherever the form stands and however its font has scaled it: the form is 648 pixels, or
# 9720 twips, wide at the reference font, and scales as a whole.
click_twips() { # left top width height
    local width
    width=$(xdotool getwindowgeometry --shell "$app_window" | sed -n 's/^WIDTH=//p')
    xdotool mousemove --window "$app_window" $((($1 * 2 + $3) * width / 19440)) \
        $((($2 * 2 + $4) * width / 19440)) click 1
}

# The program's CPU time so far (user + system), in clock ticks.
cpu_ticks() { LC_ALL=C awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

# The program's resident memory, in kB.
rss_kb() { LC_ALL=C awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

now_ms() { date +%s%3N; }

# Waits until the X primary selection is TEXT, which the program sets on Ctrl+A in a box: the
# keys sent before have then been handled. Prints the milliseconds since START_MS; fails, and
# prints "timeout", when it does not come within TIMEOUT_S.
wait_primary() { # text start_ms [timeout_s]
    local deadline=$((SECONDS + ${3:-60}))
    until [[ $(timeout 10 xclip -o -selection primary 2>/dev/null | head -c 64) == "$1" ]]; do
        ((SECONDS < deadline)) || { echo "timeout"; return 1; }
        sleep 0.002
    done
    echo $(($(now_ms) - $2))
}
