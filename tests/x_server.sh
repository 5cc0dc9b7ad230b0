# Sourced by the tests that need a real X server: start_x_server SCREEN starts Xvfb on a display
# that Xvfb itself picks (-displayfd), so that tests run side by side never share one, and
# exports DISPLAY; the server ends with the test.
start_x_server() { # screen, e.g. 1280x1024x24
    local numbers
    numbers=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$numbers" >/dev/null 2>&1 </dev/null &
    x_server_pid=$!
    local deadline=$((SECONDS + 20))
    until [[ -s $numbers ]]; do
        ((SECONDS < deadline)) && kill -0 "$x_server_pid" 2>/dev/null || {
            echo "x_server.sh: Xvfb did not start" >&2
            return 1
        }
        sleep 0.05
    done
    export DISPLAY=:$(head -n1 "$numbers")
    rm -f "$numbers"
}
