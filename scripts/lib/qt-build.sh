# shellcheck shell=bash
# Sourced by windows-qt.sh: builds Qt, static and lean, from Debian's own qt6-base
# source with Debian's patches and then ours (scripts/lib/qt-patches/EDITION/), into the cache outside
# the tree. The folder is named by the source version and a hash of everything that shapes the
# build, so a build is reused while those stay the same and made afresh when one of them changes.
qt_build_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$qt_build_root/scripts/lib/cache.sh"
source "$qt_build_root/scripts/lib/qt-source.sh"

# What the build takes: Core, Gui and Widgets, static, with Debian's Qt as the host tools (moc,
# rcc, uic). No SQL, network, D-Bus, concurrent, XML, printing, ICU, Vulkan, PDF, session
# manager, or image formats but PNG, which the icon is in.
qt_shared_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_vulkan=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_widgets=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_sessionmanager=OFF
)

# cached_qt EDITION NAME COMPILER OPTION...: builds Qt for EDITION (NAME in messages) with the
# shared options and OPTIONs, unless the cache has it, and prints its folder. COMPILER (the
# compiler's version line) and the options are hashed as written, so that the key is the same in
# every clone of the tree: no option names a folder of it. A toolchain file goes in qt_toolchain,
# hashed by its content; the caller's qt_prepare, where there is one, runs before Qt is
# configured, with qt_prefix set, and its qt_edit_source, hashed as written, changes the unpacked
# source (its folder the argument) after the patches. TORVELIN_JOBS (default: every core) sets the
# jobs, for a machine shared with other builds.
cached_qt() {
    local edition=$1 name=$2 compiler=$3
    shift 3
    local options=("${qt_shared_options[@]}" "$@") toolchain=() key
    qt_patches=("$qt_build_root/scripts/lib/qt-patches/$edition"/*.patch)
    [[ -z ${qt_toolchain:-} ]] || toolchain=("$qt_toolchain")
    qt_source_version
    key=$( (printf '%s\n' "$version" "$compiler" "${options[@]}"; declare -f qt_edit_source || true
            cat "${toolchain[@]}" "${qt_patches[@]}") |
        sha256sum | cut -c1-12)
    qt_prefix=$TORVELIN_CACHE/qt-$edition-${version//[^A-Za-z0-9.]/_}-$key
    qt_work=$TORVELIN_CACHE/qt-$edition-work-$key
    ((${#toolchain[@]} == 0)) || options+=(-DCMAKE_TOOLCHAIN_FILE="$qt_toolchain")
    cached "$qt_prefix" build_qt "$name" "${options[@]}"
    echo "$qt_prefix"
}

build_qt() { # name option...
    local name=$1 script start=$SECONDS jobs=${TORVELIN_JOBS:-$(nproc)}
    shift
    script=$(basename "$0")
    rm -rf "$qt_work"
    mkdir -p "$qt_work"
    trap 'rm -rf "$qt_work"' EXIT
    if declare -F qt_prepare >/dev/null; then qt_prepare; fi
    echo "$script: building Qt $version for $name into $qt_prefix ($jobs jobs)" >&2
    unpack_qt_source "$qt_work" "${qt_patches[@]}"
    if declare -F qt_edit_source >/dev/null; then qt_edit_source "$qt_work/source"; fi
    cmake -S "$qt_work/source" -B "$qt_work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$qt_prefix" "$@" >&2
    cmake --build "$qt_work/build" --parallel "$jobs" >&2
    cmake --install "$qt_work/build" >&2
    echo "$script: Qt built in $((SECONDS - start)) s" >&2
}
