# Sourced by the Windows and web builds' scripts: builds that take minutes, kept outside the tree in
# $TORVELIN_CACHE (by default ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin) and reused. A folder counts
# only once its build has finished, so an interrupted build is made afresh next time.
export TORVELIN_CACHE=${TORVELIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/torvelin}

cached() { # FOLDER COMMAND...: runs COMMAND to fill FOLDER, unless a finished build is there
    local folder=$1
    shift
    if [[ -f $folder/.complete ]]; then
        echo "reusing $folder" >&2
        return 0
    fi
    rm -rf "$folder"
    "$@"
    touch "$folder/.complete"
}

# build_googletest FOLDER CONFIGURE...: builds GoogleTest from the source Debian's googletest
# ships and installs it into FOLDER; CONFIGURE is the cmake command with the platform's own
# options (a toolchain, or emcmake in front).
build_googletest() {
    local folder=$1
    shift
    rm -rf "$folder-work"
    "$@" -S /usr/src/googletest -B "$folder-work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$folder" >/dev/null
    cmake --build "$folder-work"
    cmake --install "$folder-work" >/dev/null
    rm -rf "$folder-work"
}
