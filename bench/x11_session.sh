# Helpers for the benchmarks that drive the real program on an X server under a window manager.
# Sourced by bench/idle_cpu.sh and bench/error_memory.sh inside xvfb-run; not run on its own.

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wait-for.sh"

# Starts openbox and waits until it manages the screen.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    wait_for 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}

# Runs COMMAND (the program, or a wrapper that starts it), waits for the window titled TITLE and
# makes it the active window. Sets app_window, app_pid (the program's, from the window) and
# launcher_pid (the command's).
start_program() { # title command...
    local title=$1
    shift
    "$@" >/dev/null 2>&1 &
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
    wait_for 30 bash -c "! kill -0 $app_pid 2>/dev/null" || kill "$app_pid" 2>/dev/null
    wait "$launcher_pid" 2>/dev/null || true
}

stop_program() {
    kill "${launcher_pid:-}" 2>/dev/null || true
    wait "${launcher_pid:-}" 2>/dev/null || true
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
}

# Keys to the active window, as typed on the keyboard.
keys() { xdotool key --clearmodifiers --delay 0 "$@"; }

# The program's CPU time so far (user + system), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

# The program's resident memory, in kB.
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status"; }

now_ms() { date +%s%3N; }

# Waits until the X primary selection is TEXT, which the program sets on Ctrl+A in a box: the
# keys sent before have then been handled. Prints the milliseconds since START_MS.
wait_primary() { # text start_ms [timeout_s]
    local deadline=$((SECONDS + ${3:-60}))
    until [[ $(timeout 10 xclip -o -selection primary 2>/dev/null | head -c 64) == "$1" ]]; do
        ((SECONDS < deadline)) || { echo "timeout"; return 1; }
        sleep 0.002
    done
    echo $(($(now_ms) - $2))
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
