#!/usr/bin/env bash
# The install recipe of docs/building.md followed as written on a fresh minimal Debian 12: a
# `debootstrap --variant=minbase` chroot from the machine's own apt sources, in which the lines of
# the recipe marked "as root" run as root and the others as a user, in a copy of the working tree.
# Then the installed files must be there and torvelin-cli must calculate the example.
# The chroot is left in build/recipe-chroot when the check fails, removed when it passes.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/identity.sh
source scripts/lib/installed-files.sh
source scripts/lib/recipe.sh
release=bookworm # Debian 12
root=$PWD/build/recipe-chroot
user=builder
home=/home/$user

# debootstrap and chroot need root: through sudo where there is one, as the other scripts do.
if ((EUID != 0)); then
    command -v sudo >/dev/null ||
        { echo "recipe-chroot-check: needs root (debootstrap, chroot); run it as root" >&2; exit 1; }
    exec sudo bash "$0" "$@"
fi
commands=$(recipe_commands docs/building.md)
bash scripts/install-deps.sh recipe

# Every mount under the chroot, innermost first: the ones this script makes and any that a run
# stopped halfway left.
unmount_all() {
    local target
    findmnt -rn -o TARGET | awk -v under="$root/" 'index($0, under) == 1' | sort -r | while read -r target; do
        umount "$target" || umount -l "$target"
    done
}
trap unmount_all EXIT
unmount_all
rm -rf --one-file-system "$root"
mkdir -p "$root"

# The machine's Debian archives of the release (the main suite, -updates, -security), and the
# settings that it reaches them with (a proxy, a snapshot's dates). The $(...) are apt's fields.
# shellcheck disable=SC2016
archives=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
    'Origin: Debian' "Architecture: $(dpkg --print-architecture)" |
    awk -v release="$release" '$2 == release || index($2, release "-") == 1' | sort -u)
mirror=$(awk -v release="$release" '$2 == release { print $1; exit }' <<<"$archives")
[[ -n $mirror ]] || { echo "recipe-chroot-check: apt's sources name no Debian $release archive" >&2; exit 1; }

started=$SECONDS
# stage NAME START: how long a stage took, for the log.
stage() { echo "recipe-chroot-check: $1: $((SECONDS - $2)) s"; }

echo "recipe-chroot-check: debootstrap --variant=minbase $release from $mirror"
debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
    "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 30 "$root.debootstrap.log" >&2; echo "recipe-chroot-check: debootstrap failed" >&2; exit 1; }
stage debootstrap "$started"

awk '{ print "deb " $0 }' <<<"$archives" >"$root/etc/apt/sources.list"
{
    apt-config dump Acquire::Check-Valid-Until Acquire::Check-Date Acquire::http::Proxy Acquire::https::Proxy
    # The recipe's apt-get install is run as written; a reader answers its question with yes.
    echo 'APT::Get::Assume-Yes "true";'
} >"$root/etc/apt/apt.conf.d/00recipe-check"
cp /etc/resolv.conf /etc/hosts "$root/etc/"
mount -t proc proc "$root/proc"
[[ -c $root/dev/null ]] || mount --bind /dev "$root/dev"
# apt keeps its terminal log through a pseudo-terminal; where none can be had it only says so.
mount -t devpts devpts "$root/dev/pts" 2>/dev/null || true

chroot "$root" useradd --create-home --shell /bin/bash "$user"
uid=$(chroot "$root" id -u "$user")
gid=$(chroot "$root" id -g "$user")
# The working tree as it is, edits and new files among it, without the build folders.
mkdir "$root$home/torvelin"
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$root$home/torvelin"
chown -R "$uid:$gid" "$root$home/torvelin"

# in_chroot ROOT|USER COMMAND: COMMAND run by bash in the copy of the tree, as root or the user,
# in a clean environment.
in_chroot() {
    local as=() dir=/root
    [[ $1 == root ]] || { as=(--userspec="$uid:$gid" --groups="$gid"); dir=$home; }
    chroot "${as[@]}" "$root" env -i HOME="$dir" USER="$1" LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin bash -euo pipefail -c "cd $home/torvelin && $2" </dev/null
}

while IFS= read -r command; do
    who=$user
    [[ $command =~ \#[[:blank:]]*as\ root[[:blank:]]*$ ]] && who=root
    echo "recipe-chroot-check: as $who: $command"
    start=$SECONDS
    in_chroot "$who" "$command" ||
        { echo "recipe-chroot-check: the recipe's line failed, as $who: $command" >&2; exit 1; }
    stage "the line" "$start"
done <<<"$commands"

missing=$(missing_files "$root/usr/local") || { echo "recipe-chroot-check: not installed: $missing" >&2; exit 1; }
[[ -x $root/usr/local/bin/torvelin ]] || { echo "recipe-chroot-check: /usr/local/bin/torvelin is not a program" >&2; exit 1; }
out=$(in_chroot "$user" "torvelin-cli 50 1 370 4 1000")
[[ $out == "314 163 3" ]] ||
    { echo "recipe-chroot-check: the installed torvelin-cli printed '$out', not '314 163 3'" >&2; exit 1; }
stage "all" "$started"

unmount_all
rm -rf --one-file-system "$root" "$root.debootstrap.log"
echo "recipe-chroot-check: passed"
