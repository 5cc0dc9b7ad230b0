#!/usr/bin/env bash
# Builds the packages from the package preset (Release with Debian's hardening flags) and checks
# them as the distributions' reviewers would:
# - the Debian package: lintian with no error or warning, hardening-check, no RUNPATH; installed
#   here with dpkg -i, what a user gets (torvelin and torvelin-cli on PATH, a valid desktop entry
#   and metainfo, the icons, their manual pages in English and Russian, a window that opens and
#   closes), then removed;
# - the RPM: rpmlint with no error, installed into a scratch root, the same files as the .deb;
# - the source tarball: the files of the repository in one top folder; with --tarball-test it is
#   also unpacked elsewhere, built and tested (scripts/test.sh).
# The three are left side by side in build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/identity.sh
source scripts/lib/installed-files.sh
build=build/package
# The tools whose output is read here run under LC_ALL=C (C.UTF-8 where they read the package's
# Russian texts or list its files): readelf, say, names the ELF types in the user's language,
# which hardening-check, reading it, then does not know.

if [[ $(LC_ALL=C dpkg-query -W -f='${Status}' torvelin 2>/dev/null) == "install ok installed" ]]; then
    echo "package-check: torvelin is already installed here; not touching it" >&2
    exit 1
fi
bash scripts/install-deps.sh core ui tests package
cmake --preset package >/dev/null
cmake --build --preset package
ctest --preset package -L install
rm -f "$build"/torvelin_*.deb "$build"/torvelin-*.rpm "$build"/torvelin-*.tar.gz
(cd "$build" && cpack -G "DEB;RPM" && cpack --config CPackSourceConfig.cmake)
deb=$build/torvelin_${TORVELIN_VERSION}_$(LC_ALL=C dpkg --print-architecture).deb
rpm=$build/torvelin-${TORVELIN_VERSION}-1.$(uname -m).rpm
tarball=$build/$TORVELIN_SOURCE_TARBALL
dpkg-deb --info "$deb"

sudo=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "package-check.sh: installs the package with dpkg -i; run it as root" >&2; exit 1; }
    sudo=(sudo)
fi
scratch=$(mktemp -d)
installed_here=false
cleanup() {
    "${sudo[@]}" rm -rf "$scratch"
    if $installed_here; then "${sudo[@]}" dpkg -r torvelin >/dev/null; fi
}
trap cleanup EXIT

echo "== lintian"
LC_ALL=C.UTF-8 lintian --fail-on error,warning --display-info "$deb"

echo "== hardening-check"
dpkg-deb -x "$deb" "$scratch/deb"
for program in "$scratch"/deb/usr/bin/torvelin "$scratch"/deb/usr/bin/torvelin-cli; do
    hardening=$(LC_ALL=C hardening-check "$program" || true)
    echo "$hardening"
    for feature in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $feature: yes" <<<"$hardening" ||
            { echo "hardening: $feature of $program is not yes" >&2; exit 1; }
    done
    if LC_ALL=C readelf -d "$program" | grep -E 'RPATH|RUNPATH'; then
        echo "package-check: $program carries a library path" >&2
        exit 1
    fi
done

echo "== rpmlint"
LC_ALL=C.UTF-8 rpmlint -c scripts/lib/rpmlint.toml "$rpm"

echo "== the RPM in a scratch root"
"${sudo[@]}" rpm --root "$scratch/rpm" --initdb
"${sudo[@]}" rpm --root "$scratch/rpm" -i --nodeps "$rpm"
rpm --root "$scratch/rpm" -ql torvelin
missing=$(missing_files "$scratch/rpm/usr") || { echo "the RPM lacks, under /usr: $missing" >&2; exit 1; }
diff -u <(LC_ALL=C.UTF-8 dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort) \
    <(LC_ALL=C.UTF-8 rpm -qp --qf '[%{FILENAMES} %{FILEMODES:perms}\n]' "$rpm" | awk '$2 !~ /^d/ { print $1 }' | LC_ALL=C sort) ||
    { echo "package-check: the .deb and the RPM hold different files" >&2; exit 1; }

echo "== the Debian package installed"
installed_here=true
"${sudo[@]}" dpkg -i "$deb"
for program in torvelin torvelin-cli; do
    installed=$(command -v "$program")
    [[ $installed == /usr/bin/$program ]] || { echo "$program on PATH is $installed" >&2; exit 1; }
done
missing=$(missing_files /usr) || { echo "the installed package lacks, under /usr: $missing" >&2; exit 1; }
desktop-file-validate "/usr/share/applications/$TORVELIN_APP_ID.desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$TORVELIN_APP_ID.metainfo.xml"
# Each rendered icon is installed where the theme looks for its size, and is of that size.
for size in $TORVELIN_ICON_SIZES; do
    png=/usr/share/icons/hicolor/${size}x$size/apps/$TORVELIN_APP_ID.png
    LC_ALL=C file "$png" | grep -q "PNG image data, $size x $size," || { echo "package-check: $(file "$png")" >&2; exit 1; }
done
# Any UTF-8 locale renders both pages; C.UTF-8 is always there.
for page in torvelin torvelin-cli; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man -L en "$page" | grep -q '^NAME$' ||
        { echo "man $page: no English page" >&2; exit 1; }
    LC_ALL=C.UTF-8 MANWIDTH=80 man -L ru "$page" | grep -q '^ИМЯ$' ||
        { echo "man $page: no Russian page" >&2; exit 1; }
done
# The installed command line gives the example's results.
[[ $(torvelin-cli 50 1 370 4 1000) == "314 163 3" ]] ||
    { echo "package-check: the installed torvelin-cli does not calculate the example" >&2; exit 1; }
# The installed program shows its window with the icon in every size, as the built one does.
bash tests/window_on_x_server.sh "$build/tests/x11_launch" torvelin "${TORVELIN_WINDOW_ICON_SIZES// /,}" ||
    { echo "package-check: the installed program's window or its icon sizes ($TORVELIN_WINDOW_ICON_SIZES) are not right" >&2; exit 1; }

echo "== the source tarball"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    diff -u <(git ls-files | LC_ALL=C sort) \
        <(tar -tzf "$tarball" | grep -v '/$' | sed "s|^torvelin-$TORVELIN_VERSION/||" | LC_ALL=C sort) ||
        { echo "package-check: the tarball does not hold the repository's files" >&2; exit 1; }
fi
# Its files are the repository's, which the other checks test; with --tarball-test it is also
# unpacked and built and tested on its own, as a distribution builds it.
if [[ ${1:-} == --tarball-test ]]; then
    tar -xzf "$tarball" -C "$scratch"
    bash "$scratch/torvelin-$TORVELIN_VERSION/scripts/test.sh"
fi

ls -l "$deb" "$rpm" "$tarball"
echo "package-check: passed"
