# Sourced by the scripts and tests that drive a program: waits up to SECONDS for a command to
# succeed, trying it again every 50 ms; fails when the time is up.
wait_for() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# Whether the process PID has ended, for wait_for.
ended() { ! kill -0 "$1" 2>/dev/null; }
