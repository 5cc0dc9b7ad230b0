#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine with dpkg -i, checks what a user
# gets (torvelin on PATH, a valid desktop entry and metainfo, the icon, a window that opens and
# closes), and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
source scripts/identity.sh

bash scripts/install-deps.sh core ui tests package
cmake --preset default >/dev/null
cmake --build --preset default
rm -f "$build"/torvelin_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/torvelin_*.deb)
dpkg-deb --info "$deb"

if dpkg-query -W -f='${Status}' torvelin 2>/dev/null | grep -q 'install ok installed'; then
    echo "package-check: torvelin is already installed here; not touching it" >&2
    exit 1
fi
sudo=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "package-check.sh: installs the package with dpkg -i; run it as root" >&2; exit 1; }
    sudo=(sudo)
fi
trap '"${sudo[@]}" dpkg -r torvelin >/dev/null' EXIT
"${sudo[@]}" dpkg -i "$deb"

installed=$(command -v torvelin)
[[ $installed == /usr/bin/torvelin ]] || { echo "torvelin on PATH is $installed" >&2; exit 1; }
desktop-file-validate "/usr/share/applications/$TORVELIN_APP_ID.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$TORVELIN_APP_ID.metainfo.xml"
test -f "/usr/share/icons/hicolor/scalable/apps/$TORVELIN_APP_ID.svg"
test -f /usr/share/doc/torvelin/copyright
# Each rendered icon is installed where the theme looks for its size, and is of that size.
for size in $TORVELIN_ICON_SIZES; do
    png=/usr/share/icons/hicolor/${size}x$size/apps/$TORVELIN_APP_ID.png
    file "$png" | grep -q "PNG image data, $size x $size," || { echo "package-check: $(file "$png")" >&2; exit 1; }
done
# The installed program shows its window with the icon in every size.
launched=$(xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/x11_launch" --title "Торвелин." --wait-property _NET_WM_ICON -- torvelin)
echo "$launched"
grep -qx 'exit_code=0' <<<"$launched"
grep -qx "icon_widths=${TORVELIN_ICON_SIZES// /,}" <<<"$launched" ||
    { echo "package-check: the window's icon is not in the sizes $TORVELIN_ICON_SIZES" >&2; exit 1; }
echo "package-check: passed"
