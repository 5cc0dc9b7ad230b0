#!/usr/bin/env bash
# Installs the Debian 12 packages that a task needs and that are missing; the only script that
# changes the machine. As root it installs them, as a user through sudo where there is one;
# otherwise it says what to run as root. While another apt holds the package manager's lock (an
# unattended upgrade, a second script), it waits for it, up to 10 minutes.
# Usage: install-deps.sh GROUP ...          (the groups are listed below)
#        install-deps.sh --list GROUP ...   prints the groups' packages, one a line, and installs nothing
set -euo pipefail

# Programs on an X server of their own (scripts/lib/x-session.sh) driven as a user would: Xvfb,
# openbox, xprop and xwininfo (x11-utils), and xdotool for the keys and clicks.
x_session="xvfb openbox x11-utils xdotool"
# GNOME's settings portal on a session bus of its own (scripts/lib/portal-session.sh): the bus,
# xdg-desktop-portal with its GTK backend, and GNOME's settings in dconf, set with gsettings and
# read back with gdbus (libglib2.0-bin).
portal="dbus-daemon xdg-desktop-portal xdg-desktop-portal-gtk libglib2.0-bin dconf-service dconf-gsettings-backend gsettings-desktop-schemas"
# What a build for another platform takes beside its compiler: GoogleTest's and Qt's sources,
# unpacked with dpkg-source (dpkg-dev).
sources="googletest dpkg-dev"
declare -A groups=(
    # What every build needs.
    [core]="cmake ninja-build g++"
    # What the program needs to build and to run: Qt, its platform plugins and its Russian
    # texts, a font, xcb (through pkg-config) for the fixed frame's hints on X11, and fontconfig,
    # whose configuration the window reads while it connects to its display. With core, the
    # packages of the install recipe in docs/building.md (scripts/recipe-check.sh holds them equal).
    [ui]="qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-dejavu-core libxcb1-dev pkg-config libfontconfig-dev"
    # What the tests need beside: the fonts the window's tests set (Noto Sans, Cantarell),
    # GoogleTest, Google Benchmark, Xlib for the real executable, the desktop files' validators,
    # man (man-db) and groff for the manual pages, and for the keyboard test on a real X server
    # the layout (x11-xkb-utils) and the clipboard (xclip); a window manager that reads Motif
    # hints (icewm); weston with Qt's Wayland plugin, and libweston for the test's module that
    # closes the window as the compositor does; the settings portal, qt6ct for a colour scheme
    # the user chose, and ImageMagick for the screenshots that the window's colours are judged on.
    [tests]="fonts-noto-core fonts-cantarell libgtest-dev libbenchmark-dev $x_session libx11-dev desktop-file-utils appstream man-db groff-base x11-xkb-utils xclip icewm weston qt6-wayland libweston-10-dev $portal qt6ct imagemagick"
    [format]="clang-format-14"
    [fuzz]="clang libclang-rt-14-dev"
    [screenshot]="imagemagick $x_session qt6ct $portal"
    [bench]="$x_session xclip heaptrack $portal"
    # The packages and their checks: dpkg-shlibdeps (dpkg-dev), lintian, hardening-check
    # (devscripts), rpmbuild (rpm), rpmlint.
    [package]="dpkg-dev file lintian devscripts rpm rpmlint"
    [icons]="librsvg2-bin"
    # The install recipe followed in a fresh Debian 12 (scripts/recipe-chroot-check.sh):
    # debootstrap, and the archive's keyring that it checks the packages against.
    [recipe]="debootstrap debian-archive-keyring"
    # Two builds compared (scripts/reproducible-check.sh): diffoscope, with the tools it needs to
    # look inside the .deb (python3-debian, xz-utils, zstd), the RPM (python3-rpm, rpm2cpio), ELF
    # files (binutils), zip files and the NSIS installer (unzip, p7zip-full), and wasm (wabt).
    [reproducible]="diffoscope-minimal python3-debian python3-rpm rpm2cpio xz-utils zstd binutils unzip p7zip-full wabt xxd"
    # What the screen reader says (tests/orca): Orca, the accessibility bus, a session bus, and
    # the US keyboard layout on the X server.
    [a11y]="orca at-spi2-core dbus-daemon $x_session x11-xkb-utils"
    # The web build: emscripten (with node-acorn, which it needs on a Node.js other than
    # Debian's), fast_float for the calculation, GoogleTest's source for its tests, brotli for
    # the precompressed files, and Chromium, Firefox ESR, WebKitGTK's WebDriver with its
    # MiniBrowser (which draws on an X server: Xvfb) and Node.js for the page's tests, with the
    # three sans fonts whose widths the page's layout test sets (DejaVu Sans, Noto Sans, Liberation
    # Sans); curl for the server's test, which sends what no browser would (a raw /../, TRACE);
    # a Java runtime for the Nu Html Checker.
    [web]="emscripten node-acorn libfast-float-dev googletest brotli gzip chromium firefox-esr webkit2gtk-driver xvfb nodejs fonts-dejavu-core fonts-noto-core fonts-liberation2 curl default-jre-headless"
    [npm]="npm"
    # The web edition served as deployed (scripts/web-serve.sh): nginx with its brotli_static module.
    [serve]="nginx-light libnginx-mod-http-brotli-static"
    # The Windows build: the cross compiler, the icon (convert), the installer (makensis), and
    # wine for the tests, with the X libraries and the Tahoma font that wine only recommends.
    [windows]="g++-mingw-w64-x86-64-posix $sources imagemagick nsis wine wine64 fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1 $x_session xclip"
    # The users' own locale, which the tests run under once (.ci/run) and the second
    # reproducible build too: the locales package, and ru_RU.UTF-8 generated (below).
    [russian-locale]="locales"
)
# The locale that the russian-locale group generates, as /etc/locale.gen names it.
russian_locale="ru_RU.UTF-8 UTF-8"
# has_russian_locale: whether ru_RU.UTF-8 is generated; `locale -a` spells it ru_RU.utf8.
has_russian_locale() { grep -qix 'ru_RU\.utf-\?8' <<<"$(LC_ALL=C locale -a 2>/dev/null)"; }

# The Windows build takes Qt's source from Debian, so apt needs to know where source
# packages are: the same archives, suites and components as the machine's own Debian entries,
# which name the mirror or proxy that it uses.
deb_src_file=/etc/apt/sources.list.d/torvelin-deb-src.sources
# deb_src_entries CODENAME LIST...: a deb-src stanza for each deb entry of the release CODENAME
# (its suites are the codename, or begin with it: bookworm-updates, bookworm-security) in the
# source LISTs, of the one-line form or, named *.sources, the deb822 form.
deb_src_entries() {
    local codename=$1
    shift
    awk -v codename="$codename" '
        function ours(suites,    n, i, kept, s) {
            n = split(suites, s, " ")
            for (i = 1; i <= n; i++)
                if (s[i] == codename || index(s[i], codename "-") == 1 || index(s[i], codename "/") == 1)
                    kept = kept (kept == "" ? "" : " ") s[i]
            return kept
        }
        function emit(uris, suites, components, extra,    kept) {
            kept = ours(suites)
            if (kept == "" || uris == "") return
            printf "%sTypes: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n%s", (emitted++ ? "\n" : ""),
                uris, kept, components, extra
        }
        function end_stanza() {
            if (fields["types"] ~ /(^| )deb( |$)/ && tolower(fields["enabled"]) != "no")
                emit(fields["uris"], fields["suites"], fields["components"], extra)
            delete fields; extra = ""; field = ""
        }
        FNR == 1 { if (deb822) end_stanza(); deb822 = FILENAME ~ /\.sources$/ }
        # The one-line form: deb [option=value ...] URI SUITE COMPONENT...
        !deb822 {
            sub(/#.*/, "")
            if ($1 != "deb") next
            options = ""
            if (match($0, /\[[^]]*\]/)) {
                options = substr($0, RSTART + 1, RLENGTH - 2)
                $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + RLENGTH)
            }
            line_extra = ""
            n = split(options, option, " ")
            for (i = 1; i <= n; i++) {
                if (option[i] ~ /^signed-by=/) line_extra = line_extra "Signed-By: " substr(option[i], 11) "\n"
                if (option[i] ~ /^trusted=/) line_extra = line_extra "Trusted: " substr(option[i], 9) "\n"
            }
            components = ""
            for (i = 4; i <= NF; i++) components = components (i > 4 ? " " : "") $i
            emit($2, $3, components, line_extra)
            next
        }
        # The deb822 form: stanzas of fields, continued on lines that begin with a space.
        /^#/ { next }
        /^[ \t]*$/ { end_stanza(); next }
        /^[ \t]/ { if (field == "signed-by") extra = extra $0 "\n"; else if (field != "") fields[field] = fields[field] " " $0; next }
        {
            field = tolower(substr($0, 1, index($0, ":") - 1))
            value = substr($0, index($0, ":") + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", value)
            fields[field] = value
            if (field == "signed-by" || field == "trusted")
                extra = extra (field == "trusted" ? "Trusted:" : "Signed-By:") (value == "" ? "" : " " value) "\n"
        }
        END { if (deb822) end_stanza() }
    ' "$@"
}

list=0
[[ ${1:-} == --list ]] && { list=1; shift; }
for group in "$@"; do
    [[ -v "groups[$group]" ]] || { echo "unknown package group: $group" >&2; exit 2; }
done
if ((list)); then
    for group in "$@"; do
        for package in ${groups[$group]}; do echo "$package"; done
    done
    exit 0
fi

wanted=()
need_deb_src=0
need_locale=0
for group in "$@"; do
    for package in ${groups[$group]}; do
        [[ $(LC_ALL=C dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == "install ok installed" ]] ||
            wanted+=("$package")
    done
    if [[ $group == windows ]] && ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        need_deb_src=1
    fi
    [[ $group == russian-locale ]] && ! has_russian_locale && need_locale=1
done
((${#wanted[@]} == 0 && need_deb_src == 0 && need_locale == 0)) && exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        if ((need_deb_src)); then
            echo "install-deps.sh: apt has no deb-src entry for Qt's source; as root, run: bash $(realpath "$0") $*" >&2
        elif ((need_locale)); then
            echo "install-deps.sh: ru_RU.UTF-8 is not generated; as root, run: bash $(realpath "$0") $*" >&2
        else
            echo "install-deps.sh: packages are missing; as root, run: apt-get update && apt-get install --no-install-recommends ${wanted[*]}" >&2
        fi
        exit 1
    fi
    as_root=(sudo)
fi

if ((need_deb_src)); then
    lists=()
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] && lists+=("$list")
    done
    deb_src=
    ((${#lists[@]} == 0)) || deb_src=$(deb_src_entries "$(. /etc/os-release && echo "$VERSION_CODENAME")" "${lists[@]}")
    [[ -n $deb_src ]] || { echo "install-deps.sh: apt's sources name no Debian archive of this release to take Qt's source from" >&2; exit 1; }
    echo "Adding the deb-src entry $deb_src_file"
    "${as_root[@]}" tee "$deb_src_file" >/dev/null <<<"$deb_src"
fi
if ((${#wanted[@]} > 0 || need_deb_src)); then
    # apt-get update takes the package lists' lock without waiting, whatever DPkg::Lock::Timeout
    # says, so it is tried again while another apt holds that lock, for as long.
    deadline=$((SECONDS + 600))
    until out=$("${as_root[@]}" env LC_ALL=C.UTF-8 apt-get update -qq 2>&1); do
        if ! grep -q 'Could not get lock' <<<"$out" || ((SECONDS >= deadline)); then
            echo "$out" >&2
            exit 1
        fi
        sleep 5
    done
    [[ -z $out ]] || echo "$out" >&2
fi
if ((${#wanted[@]} > 0)); then
    echo "Installing: ${wanted[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${wanted[@]}"
fi
if ((need_locale)) && ! has_russian_locale; then
    # Named in /etc/locale.gen (commented out there by default), so that locale-gen, which the
    # locales package runs again on its upgrades, keeps it.
    echo "Generating the locale ${russian_locale%% *}"
    if grep -qx "# *$russian_locale" /etc/locale.gen 2>/dev/null; then
        "${as_root[@]}" sed -i "s/^# *$russian_locale\$/$russian_locale/" /etc/locale.gen
    elif ! grep -qx "$russian_locale" /etc/locale.gen 2>/dev/null; then
        "${as_root[@]}" tee -a /etc/locale.gen >/dev/null <<<"$russian_locale"
    fi
    "${as_root[@]}" env LC_ALL=C locale-gen >/dev/null
    has_russian_locale || { echo "install-deps.sh: locale-gen did not make ${russian_locale%% *}" >&2; exit 1; }
fi
