# shellcheck shell=bash
# Sourced by install-check.sh and package-check.sh, after identity.sh: installed_files, the files
# that an installation holds, relative to its prefix (/usr/local, or /usr in the packages).
installed_files=(
    bin/torvelin
    bin/torvelin-cli
    "share/applications/$TORVELIN_APP_ID.desktop"
    "share/metainfo/$TORVELIN_APP_ID.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$TORVELIN_APP_ID.svg"
    share/man/man1/torvelin.1.gz
    share/man/ru/man1/torvelin.1.gz
    share/man/man1/torvelin-cli.1.gz
    share/man/ru/man1/torvelin-cli.1.gz
    share/doc/torvelin/copyright
    share/doc/torvelin/changelog.gz
)
for size in $TORVELIN_ICON_SIZES; do
    installed_files+=("share/icons/hicolor/${size}x$size/apps/$TORVELIN_APP_ID.png")
done
unset size

# missing_files ROOT: names the installed files that are not under ROOT, one a line; fails if any.
missing_files() {
    local file missing=0
    for file in "${installed_files[@]}"; do
        [[ -f $1/$file ]] || { echo "$file"; missing=1; }
    done
    return "$missing"
}
