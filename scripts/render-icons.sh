#!/usr/bin/env bash
# Renders the scalable icon into the PNG sizes that the window icon and the web app manifest use.
# Run after changing data/icons/icon.svg or the icon sizes, and commit the PNGs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/identity.sh"
bash "$root/scripts/install-deps.sh" icons
for size in $TORVELIN_ICON_SIZES $TORVELIN_WEB_ICON_SIZES; do
    rsvg-convert -w "$size" -h "$size" "$root/data/icons/icon.svg" \
        -o "$root/data/icons/icon-$size.png"
done
