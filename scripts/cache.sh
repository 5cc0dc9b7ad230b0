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
