#!/usr/bin/env bash
# Installs the Windows installer silently (/S) under wine and checks what a user gets: the program
# and its read-me in Program Files, the Start-menu entry «Торвелин», the uninstaller registered in
# Apps and features, a window that opens and closes; then uninstalls it silently and checks that
# all of that is gone again.
# Runs inside scripts/wine-session.sh. Usage: windows-installer-check.sh SETUP_EXE
set -euo pipefail
setup=$1
root=$(cd "$(dirname "$0")/.." && pwd)
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Torvelin"
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Торвелин"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Torvelin'
# Where the installer remembers its folder and Start-menu folder for the next installation.
own_key='HKLM\Software\Torvelin developers\Torvelin'

fail() {
    echo "windows-installer-check: $*" >&2
    exit 1
}
source "$root/scripts/wait-for.sh"
registered() { wine reg query "$key" >/dev/null 2>&1; }
# The key's values as UTF-8 text; wine's console would print the Russian ones as '?'.
values() {
    local file
    file=$(mktemp --suffix=.reg)
    wine reg export "$key" "$(winepath -w "$file")" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    rm -f "$file"
}
unregistered() { ! registered && ! wine reg query "$own_key" >/dev/null 2>&1; }
gone() { [[ ! -e $folder && ! -e $menu ]]; }

[[ ! -e $folder ]] && unregistered || fail "Torvelin is already installed in $WINEPREFIX"

wine "$setup" /S
for file in torvelin.exe README.txt COPYING.txt Uninstall.exe; do
    [[ -f $folder/$file ]] || fail "the installer left no $file in Program Files\\Torvelin"
done
[[ -f $menu/Торвелин.lnk ]] || fail "no Start-menu entry «Торвелин»: $(ls "$menu" 2>&1)"
registered || fail "no uninstaller registered under $key"
wine reg query "$own_key" >/dev/null 2>&1 || fail "the installer did not remember its folder"
entry=$(values)
echo "$entry"
grep -qx '"DisplayName"="Торвелин"' <<<"$entry" || fail "Apps and features does not show «Торвелин»"
grep -qi '^"UninstallString"=.*Uninstall.exe' <<<"$entry" || fail "no uninstall command registered"
echo "windows-installer-check: installed into Program Files\\Torvelin, with a Start-menu entry"

# The installed program runs; the keyboard test works it through.
bash "$root/tests/window_under_wine.sh" "$folder/torvelin.exe"

# The uninstaller copies itself away and goes on in the background, so wait for its effect.
wine "$folder/Uninstall.exe" /S
wait_for 60 gone || fail "files left after uninstalling: $(find "$folder" "$menu" 2>/dev/null)"
wait_for 60 unregistered || fail "the uninstall entry or the installer's own key is still there"
echo "windows-installer-check: uninstalled; files, Start-menu entry and registry keys gone"
echo "windows-installer-check: passed"
