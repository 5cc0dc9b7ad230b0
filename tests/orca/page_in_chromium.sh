#!/usr/bin/env bash
# The web edition as a user of a screen reader opens it: SITE (build/web/site) served as it is
# deployed (scripts/web-serve.sh) on a free port of the loopback, and Debian's Chromium, with a
# window on the X server of $DISPLAY, showing it alone. Chromium offers the page to the
# accessibility bus of the session bus in $DBUS_SESSION_BUS_ADDRESS. Runs until Chromium ends,
# or until TERM, and then ends the browser and the server and removes what it made.
# Usage: page_in_chromium.sh SITE
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=scripts/lib/wait-for.sh
source "$root/scripts/lib/wait-for.sh"

site=$(realpath "${1:?usage: page_in_chromium.sh SITE}")
[[ -f $site/index.html ]] || { echo "page_in_chromium: no site in $site" >&2; exit 2; }
[[ -n ${DISPLAY:-} ]] || { echo "page_in_chromium: no DISPLAY" >&2; exit 2; }
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || { echo "page_in_chromium: no session bus" >&2; exit 2; }
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[[ -n $chromium ]] || { echo "page_in_chromium: Chromium is missing" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/page-in-chromium.XXXXXX")
server_pid=
browser_pid=
stop() {
    local pid
    for pid in $browser_pid $server_pid; do
        kill "$pid" 2>/dev/null || continue
        wait_for 10 ended "$pid" || kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# A port that is free now; another program may take it before nginx does, and then nginx ends
# and another port is tried. Python is there with Orca.
free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}
# Whether the server on the port is ours: it serves the site's page.
serves_site() { # port
    python3 - "http://127.0.0.1:$1/" "$site/index.html" 2>/dev/null <<'PY'
import sys, urllib.request
with urllib.request.urlopen(sys.argv[1], timeout=5) as answer, open(sys.argv[2], "rb") as page:
    sys.exit(answer.read() != page.read())
PY
}
for attempt in 1 2 3; do
    port=$(free_port)
    bash "$root/scripts/web-serve.sh" "$port" "$site" >"$work/server.log" 2>&1 &
    server_pid=$!
    status=0
    wait_while_running "$server_pid" 60 serves_site "$port" || status=$?
    ((status == 0)) && break
    if ((status == 1)); then
        echo "page_in_chromium: the server did not serve the site on port $port within 60 s:" >&2
        last_lines "$work/server.log" 10 >&2
        echo >&2
        exit 1
    fi
    server_pid=
    ((attempt < 3)) || {
        echo "page_in_chromium: the server did not start: $ended_how; it said:" >&2
        last_lines "$work/server.log" 10 >&2
        echo >&2
        exit 1
    }
done

# Chromium offers the page to AT-SPI once the accessibility bus says that a screen reader runs,
# as Orca, started first, says; the toolkit's switch (ACCESSIBILITY_ENABLED) and the renderer's
# tree forced on keep that so whatever Chromium makes of the bus, from the page's first paint.
# A fresh profile, nothing fetched behind the page's back (the machine may have no network), no
# keyring asked for, and the page alone in its window. Chromium on Linux takes the language of
# its own texts from LANGUAGE, not from --lang (which sets the languages that pages are asked
# for): in English it would offer to translate the page, and Orca would read the offer out.
flags=(
    --user-data-dir="$work/profile"
    --force-renderer-accessibility
    --no-first-run --no-default-browser-check
    --disable-background-networking --disable-component-update --disable-sync
    --disable-gpu --password-store=basic
    --lang=ru-RU
    "--window-position=0,0" "--window-size=1024,900"
    --app="http://127.0.0.1:$port/"
)
# Chromium refuses to start as root with its sandbox.
((EUID != 0)) || flags+=(--no-sandbox)
ACCESSIBILITY_ENABLED=1 LANGUAGE=ru "$chromium" "${flags[@]}" </dev/null >"$work/browser.log" 2>&1 &
browser_pid=$!
# Until the browser or the server ends; either is the end of the page.
status=0
wait -n "$browser_pid" "$server_pid" || status=$?
if ended "$browser_pid"; then
    browser_pid=
    echo "page_in_chromium: Chromium ended with status $status; it said:" >&2
    last_lines "$work/browser.log" 10 >&2
else
    server_pid=
    echo "page_in_chromium: the server ended with status $status; it said:" >&2
    last_lines "$work/server.log" 10 >&2
fi
echo >&2
exit 1
