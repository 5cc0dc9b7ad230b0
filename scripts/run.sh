#!/usr/bin/env bash
# Builds the program and starts it. Needs nothing but Debian 12 (as root, or with sudo) and a
# graphical session.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "run.sh: no graphical session here (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on the desktop" >&2
    exit 1
fi
bash scripts/install-deps.sh core ui
cmake --preset release
cmake --build --preset release --target torvelin
exec build/release/ui/torvelin "$@"
