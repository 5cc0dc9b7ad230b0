#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine with dpkg -i, checks what a user
# gets (torvelin on PATH, a valid desktop entry and metainfo, the icon, a window that opens and
# closes), and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
source scripts/identity.sh

bash scripts/install-deps.sh core ui package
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
((EUID == 0)) || sudo=(sudo)
trap '"${sudo[@]}" dpkg -r torvelin >/dev/null' EXIT
"${sudo[@]}" dpkg -i "$deb"

installed=$(command -v torvelin)
[[ $installed == /usr/bin/torvelin ]] || { echo "torvelin on PATH is $installed" >&2; exit 1; }
desktop-file-validate "/usr/share/applications/$TORVELIN_APP_ID.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$TORVELIN_APP_ID.metainfo.xml"
test -f "/usr/share/icons/hicolor/scalable/apps/$TORVELIN_APP_ID.svg"
test -f /usr/share/doc/torvelin/copyright
for size in $TORVELIN_ICON_SIZES; do
    test -f "/usr/share/icons/hicolor/${size}x$size/apps/$TORVELIN_APP_ID.png"
done
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/x11_launch" --title "Торвелин." -- torvelin
echo "package-check: passed"
