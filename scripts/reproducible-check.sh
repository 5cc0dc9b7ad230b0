#!/usr/bin/env bash
# Builds the artefacts of HEAD twice and checks that they are the same bytes: two fresh clones
# at paths of different depth, the second one cloned and built at least a second later under
# another umask (002 against 022), time zone and locale (the users' own, ru_RU.UTF-8, against
# C.UTF-8). It compares the sha256 of each artefact, shows diffoscope's report (also kept in
# build/reproducible/) for any that differ, and fails then.
# Uncommitted changes are not in the clones.
#
# Usage: reproducible-check.sh [linux|windows|web]... [--also DIR | --against DIR]
#   linux    the .deb, the RPM and the source tarball, from the package preset (without the
#            tests, which the packages do not hold)
#   windows  the portable zip, the installer and the source tarball, by scripts/windows.sh
#   web      every file of build/web/site, by scripts/web.sh
#   --also DIR  the artefacts of the same names in DIR (build/package after package-check.sh,
#            say) must be the same bytes too: what users get is what was compared.
#   --against DIR  linux only: one build instead of two, compared with the packages already in DIR
#            (build/package after package-check.sh, built in this checkout): what CI runs, at
#            half the cost.
# With no platform named, linux.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/lib/identity.sh

platforms=()
also=
against=
while (($#)); do
    case $1 in
        linux | windows | web) platforms+=("$1") ;;
        --also) also=$(realpath "${2:?--also needs a folder}"); shift ;;
        --against) against=$(realpath "${2:?--against needs a folder}"); shift ;;
        *) echo "usage: reproducible-check.sh [linux|windows|web]... [--also DIR | --against DIR]" >&2; exit 2 ;;
    esac
    shift
done
((${#platforms[@]})) || platforms=(linux)
if [[ -n $against && "${platforms[*]}" != linux ]]; then
    echo "reproducible-check: --against compares the Linux packages only" >&2
    exit 2
fi

groups=(core reproducible russian-locale)
[[ " ${platforms[*]} " == *" linux "* ]] && groups+=(ui package)
bash scripts/install-deps.sh "${groups[@]}"

head=$(git rev-parse HEAD)
git diff --quiet HEAD || echo "reproducible-check: uncommitted changes are not compared" >&2
work=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
reports=$root/build/reproducible
rm -rf "$reports" && mkdir -p "$reports"

# build_linux TREE: the three packages in TREE/build/package.
build_linux() {
    (cd "$1" && cmake --preset package -DBUILD_TESTING=OFF >/dev/null &&
        cmake --build --preset package >/dev/null &&
        cd build/package && cpack -G "DEB;RPM" >/dev/null &&
        cpack --config CPackSourceConfig.cmake >/dev/null)
}
# artefacts PLATFORM TREE: the paths of the artefacts that PLATFORM's build leaves in TREE.
artefacts() {
    case $1 in
        linux)
            printf '%s\n' "$2/build/package/torvelin_${TORVELIN_VERSION}_$(LC_ALL=C dpkg --print-architecture).deb" \
                "$2/build/package/torvelin-$TORVELIN_VERSION-1.$(uname -m).rpm" \
                "$2/build/package/$TORVELIN_SOURCE_TARBALL"
            ;;
        windows)
            printf '%s\n' "$2/build/windows/$TORVELIN_WINDOWS_ZIP" \
                "$2/build/windows/$TORVELIN_WINDOWS_INSTALLER" \
                "$2/build/windows/$TORVELIN_SOURCE_TARBALL"
            ;;
        web) find "$2/build/web/site" -type f | LC_ALL=C sort ;;
    esac
}

# build N UMASK TZ LOCALE TREE PLATFORM...: clones HEAD into TREE and builds there.
build() {
    local n=$1 mask=$2 zone=$3 locale=$4 tree=$5
    shift 5
    local start=$SECONDS
    (
        umask "$mask"
        export TZ=$zone LC_ALL=$locale LANG=$locale
        unset SOURCE_DATE_EPOCH
        mkdir -p "$(dirname "$tree")"
        git clone -q --no-checkout "$root" "$tree"
        git -C "$tree" checkout -q --detach "$head"
        cd "$tree"
        for platform in "$@"; do
            case $platform in
                linux) build_linux "$tree" ;;
                windows) bash "$tree/scripts/windows.sh" >"$reports/build-$n-windows.log" 2>&1 ||
                    { tail -n 40 "$reports/build-$n-windows.log" >&2; exit 1; } ;;
                web) bash "$tree/scripts/web.sh" >"$reports/build-$n-web.log" 2>&1 ||
                    { tail -n 40 "$reports/build-$n-web.log" >&2; exit 1; } ;;
            esac
        done
    )
    echo "reproducible-check: build $n (umask $mask, TZ=$zone, LC_ALL=$locale, $tree) in $((SECONDS - start)) s"
}

first=$work/1/torvelin
second=$work/2/a/deeper/folder/torvelin
if [[ -n $against ]]; then
    # The packages in DIR stand in for the first build: TREE/build/package.
    mkdir -p "$first/build" && ln -s "$against" "$first/build/package"
else
    build 1 022 UTC C.UTF-8 "$first" "${platforms[@]}"
fi
sleep 1 # the second clone's files and the second build's clock are later
# The second build under the users' own locale, with its decimal comma and the tools' messages in
# Russian; a UTF-8 one, as the Windows build's window tests under wine need (under LC_ALL=C they
# did not find the window).
build 2 002 Pacific/Kiritimati ru_RU.UTF-8 "$second" "${platforms[@]}"

differ=0
compared=0
for platform in "${platforms[@]}"; do
    mapfile -t ones < <(artefacts "$platform" "$first")
    mapfile -t twos < <(artefacts "$platform" "$second")
    names_one=$(printf '%s\n' "${ones[@]#"$first/"}")
    names_two=$(printf '%s\n' "${twos[@]#"$second/"}")
    if [[ $names_one != "$names_two" ]]; then
        echo "reproducible-check: $platform: the builds made different files" >&2
        diff <(echo "$names_one") <(echo "$names_two") >&2 || true
        differ=1
        continue
    fi
    for one in "${ones[@]}"; do
        name=${one#"$first/"}
        two=$second/$name
        others=("$two")
        [[ -n $also && $platform == linux ]] && others+=("$also/$(basename "$one")")
        for other in "${others[@]}"; do
            [[ -f $one && -f $other ]] || { echo "reproducible-check: $name: missing ($one, $other)" >&2; differ=1; continue; }
            compared=$((compared + 1))
            sum_one=$(sha256sum <"$one" | cut -d' ' -f1)
            sum_other=$(sha256sum <"$other" | cut -d' ' -f1)
            if [[ $sum_one == "$sum_other" ]]; then
                echo "same      $sum_one  $name (${other#"$second/"})"
            else
                echo "DIFFERENT $sum_one $sum_other  $name ($other)"
                report=$reports/$(basename "$name").diffoscope.txt
                diffoscope --text "$report" "$one" "$other" >/dev/null || true
                cat "$report"
                differ=1
            fi
        done
    done
done
((compared > 0)) || { echo "reproducible-check: nothing was compared" >&2; exit 1; }
if ((differ)); then
    echo "reproducible-check: the builds differ; diffoscope's reports are in $reports" >&2
    exit 1
fi
echo "reproducible-check: ${platforms[*]}: $compared comparisons, every artefact the same"
