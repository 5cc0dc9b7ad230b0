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

# wait_while_running PID SECONDS COMMAND...: as wait_for, but gives up as soon as the process
# PID (a child of this shell) has ended, since what it was to bring about will not come then.
# Fails with 1 when the time is up; with 2 when the process ended, and then sets ended_how to
# what its exit status says.
wait_while_running() {
    local pid=$1 deadline=$((SECONDS + $2)) status
    shift 2
    until "$@"; do
        if ended "$pid"; then
            status=0
            wait "$pid" 2>/dev/null || status=$?
            if ((status > 128)); then
                ended_how="it was killed by signal $((status - 128)) ($(kill -l "$status" 2>/dev/null || echo "?"))"
            else
                ended_how="it ended with exit status $status"
            fi
            return 2
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# The last LINES lines of FILE, indented, to tell why a process failed; "(nothing)" if none.
last_lines() { # file lines
    local text
    text=$(tail -n "$2" "$1" 2>/dev/null | sed 's/^/    /')
    printf '%s' "${text:-    (nothing)}"
}

# tell_failed_wait STATUS ENDED LATE LOG: after wait_while_running failed with STATUS, says why
# on stderr: ENDED with how the process ended, or LATE when the time was up; then the last lines
# of the process's LOG.
tell_failed_wait() {
    if (($1 == 2)); then
        echo "$2: $ended_how; it said:" >&2
    else
        echo "$3; it said:" >&2
    fi
    last_lines "$4" 10 >&2
    echo >&2
}
