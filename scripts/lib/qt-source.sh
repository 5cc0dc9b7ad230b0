# Sourced by the scripts that build Qt from Debian's own qt6-base source package.
# qt_source_version: sets dsc (the source package's .dsc) and version, without downloading.
# unpack_qt_source WORK PATCH...: downloads the source into WORK and unpacks it with Debian's
# patches into WORK/source, then applies ours.
qt_source_version() {
    dsc=$(LC_ALL=C apt-get source --print-uris qt6-base 2>/dev/null | grep -o "qt6-base_[^' ]*\.dsc" | LC_ALL=C sort -V | tail -n1)
    [[ -n $dsc ]] || {
        echo "$(basename "$0"): apt has no qt6-base source; scripts/install-deps.sh windows adds it" >&2
        exit 1
    }
    version=${dsc#qt6-base_}
    version=${version%.dsc}
}

unpack_qt_source() { # work patch...
    local work=$1 patch
    shift
    (
        cd "$work"
        apt-get source --download-only qt6-base >&2
        dpkg-source -x "$dsc" source >&2
        for patch in "$@"; do
            patch -d source -p1 --forward <"$patch" >&2
        done
    )
}
