#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs and that are missing.
# Usage: install-deps.sh GROUP ...   (the groups are listed below)
set -euo pipefail

declare -A groups=(
    [core]="cmake ninja-build g++ libgtest-dev libbenchmark-dev"
    [ui]="qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-dejavu-core xvfb xauth x11-utils libx11-dev desktop-file-utils appstream"
    [fuzz]="clang libclang-rt-14-dev"
    [screenshot]="imagemagick xdotool openbox qt6ct x11-utils"
    [bench]="xvfb xauth x11-utils openbox xdotool xclip heaptrack"
    [package]="dpkg-dev file"
    [icons]="librsvg2-bin"
    # The Windows build: the cross compiler, GoogleTest's and Qt's sources (dpkg-source), the
    # icon (convert), the installer (makensis), and wine on Xvfb with a window manager for the
    # tests, with the X libraries and the Tahoma font that wine only recommends.
    # The web build: emscripten (with node-acorn, which it needs on a Node.js other than
    # Debian's), Debian's Qt for the host tools and the Russian translation, fast_float for the
    # calculation, GoogleTest's and Qt's sources, brotli for the precompressed files, and
    # Chromium, Node.js and Python's web server for the page's tests.
    [web]="cmake ninja-build qt6-base-dev qt6-translations-l10n emscripten node-acorn libfast-float-dev googletest dpkg-dev brotli gzip chromium nodejs python3"
    [npm]="npm"
    [windows]="g++-mingw-w64-x86-64-posix googletest dpkg-dev imagemagick nsis wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1 xvfb xauth openbox xdotool xclip"
)

wanted=()
for group in "$@"; do
    [[ -v "groups[$group]" ]] || { echo "unknown package group: $group" >&2; exit 2; }
    for package in ${groups[$group]}; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            wanted+=("$package")
    done
done
((${#wanted[@]} == 0)) && exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${wanted[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${wanted[@]}"
