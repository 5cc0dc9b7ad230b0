#!/usr/bin/env bash
# Renders the scalable icon into the PNG sizes that the window icon is made of. Run after
# changing data/icons/org.torvelin.Torvelin.svg, and commit the PNGs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || {
    sudo=(); ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends librsvg2-bin
}
for size in 16 32 48 64 128; do
    rsvg-convert -w "$size" -h "$size" "$root/data/icons/org.torvelin.Torvelin.svg" \
        -o "$root/data/icons/org.torvelin.Torvelin-$size.png"
done
