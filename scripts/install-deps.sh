#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs and that are missing; the only script that
# changes the machine. As root it installs them, as a user through sudo where there is one;
# otherwise it says what to run as root.
# Usage: install-deps.sh GROUP ...   (the groups are listed below)
set -euo pipefail

declare -A groups=(
    # What every build needs.
    [core]="cmake ninja-build g++"
    # What the program needs to build and to run: Qt, its platform plugins and its Russian
    # texts, a font, and xcb (through pkg-config) for the fixed frame's hints on X11.
    [ui]="qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-dejavu-core libxcb1-dev pkg-config"
    # What the tests need beside: the fonts the window's tests set (Noto Sans, Cantarell),
    # GoogleTest, Google Benchmark, an X server and Xlib for the real executable, the desktop
    # files' validators, man (man-db) and groff for the manual pages, and for the keyboard test on
    # a real X server the layout (x11-xkb-utils), openbox, xdotool and xclip; a window manager that
    # reads Motif hints (icewm); weston with Qt's Wayland plugin, and libweston for the test's
    # module that closes the window as the compositor does.
    [tests]="fonts-noto-core fonts-cantarell libgtest-dev libbenchmark-dev xvfb xauth x11-utils libx11-dev desktop-file-utils appstream man-db groff-base x11-xkb-utils openbox xdotool xclip icewm weston qt6-wayland libweston-10-dev"
    [format]="clang-format-14"
    [fuzz]="clang libclang-rt-14-dev"
    [screenshot]="imagemagick xdotool openbox qt6ct x11-utils"
    [bench]="xvfb xauth x11-utils openbox xdotool xclip heaptrack"
    # The packages and their checks: dpkg-shlibdeps (dpkg-dev), lintian, hardening-check
    # (devscripts), rpmbuild (rpm), rpmlint.
    [package]="dpkg-dev file lintian devscripts rpm rpmlint"
    [icons]="librsvg2-bin"
    # What the screen reader says (tests/orca): Orca, the accessibility bus, a session bus, an
    # X server with a window manager, the US keyboard layout and keys sent to the window.
    [a11y]="orca at-spi2-core dbus-daemon xvfb openbox x11-xkb-utils x11-utils xdotool"
    # The Windows build: the cross compiler, GoogleTest's and Qt's sources (dpkg-source), the
    # icon (convert), the installer (makensis), and wine on Xvfb with a window manager for the
    # tests, with the X libraries and the Tahoma font that wine only recommends.
    # The web build: emscripten (with node-acorn, which it needs on a Node.js other than
    # Debian's), Debian's Qt for the host tools and the Russian translation, fast_float for the
    # calculation, GoogleTest's and Qt's sources, brotli for the precompressed files, and
    # Chromium, Node.js and Python's web server for the page's tests.
    [web]="cmake ninja-build qt6-base-dev qt6-translations-l10n emscripten node-acorn libfast-float-dev googletest dpkg-dev brotli gzip chromium nodejs python3"
    [npm]="npm"
    # The web edition served as deployed (scripts/web-serve.sh): nginx with its brotli_static module.
    [serve]="nginx-light libnginx-mod-http-brotli-static"
    [windows]="g++-mingw-w64-x86-64-posix googletest dpkg-dev imagemagick nsis wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1 xvfb xauth openbox xdotool xclip"
)

# The Windows build takes Qt's source from Debian, so apt needs to know where source packages are.
deb_src_file=/etc/apt/sources.list.d/torvelin-deb-src.sources
deb_src='Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg'

wanted=()
need_deb_src=0
for group in "$@"; do
    [[ -v "groups[$group]" ]] || { echo "unknown package group: $group" >&2; exit 2; }
    for package in ${groups[$group]}; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' ||
            wanted+=("$package")
    done
    if [[ $group == windows || $group == web ]] && ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        need_deb_src=1
    fi
done
((${#wanted[@]} == 0 && need_deb_src == 0)) && exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        if ((need_deb_src)); then
            echo "install-deps.sh: apt has no deb-src entry for Qt's source; as root, run: bash $(realpath "$0") $*" >&2
        else
            echo "install-deps.sh: packages are missing; as root, run: apt-get update && apt-get install --no-install-recommends ${wanted[*]}" >&2
        fi
        exit 1
    fi
    as_root=(sudo)
fi
if ((need_deb_src)); then
    echo "Adding the deb-src entry $deb_src_file"
    "${as_root[@]}" tee "$deb_src_file" >/dev/null <<<"$deb_src"
fi
"${as_root[@]}" apt-get update -qq
if ((${#wanted[@]} > 0)); then
    echo "Installing: ${wanted[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${wanted[@]}"
fi
