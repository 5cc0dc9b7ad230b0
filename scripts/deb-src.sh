#!/usr/bin/env bash
# Qt's source comes from Debian's source package: makes sure apt knows where source packages are,
# adding a deb-src entry for bookworm when there is none.
set -euo pipefail
sudo=()
((EUID == 0)) || sudo=(sudo)
apt-get source --print-uris qt6-base >/dev/null 2>&1 && exit 0
echo "deb-src.sh: adding a deb-src entry for bookworm" >&2
"${sudo[@]}" tee /etc/apt/sources.list.d/torvelin-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
"${sudo[@]}" apt-get update -qq
