#!/usr/bin/env bash
# Checks the Windows installer under wine as a user meets it: its first page speaks Russian; then,
# installed silently (/S), the program and its read-me in Program Files, the shortcut «Торвелин»
# directly in the Start menu's Programs, the uninstaller registered in Apps and features with the
# program's size and folder, a window that opens and closes; then uninstalls it silently and
# checks that all of that is gone again, down to the vendor's registry key.
# Runs inside scripts/lib/wine-session.sh. Usage: windows-installer-check.sh SETUP_EXE
set -euo pipefail
setup=$1
root=$(cd "$(dirname "$0")/.." && pwd)
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Torvelin"
programs="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
shortcut="$programs/Торвелин.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Torvelin'
# Where the installer remembers its folder for the next installation, and the vendor's key.
own_key='HKLM\Software\Torvelin developers\Torvelin'
vendor_key='HKLM\Software\Torvelin developers'

fail() {
    echo "windows-installer-check: $*" >&2
    exit 1
}
source "$root/scripts/lib/wait-for.sh"
registered() { wine reg query "$key" >/dev/null 2>&1; }
# The key's values as UTF-8 text; wine's console would print the Russian ones as '?'.
values() {
    local file
    file=$(mktemp --suffix=.reg)
    wine reg export "$key" "$(winepath -w "$file")" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
    rm -f "$file"
}
unregistered() { ! registered && ! wine reg query "$vendor_key" >/dev/null 2>&1; }
gone() { [[ ! -e $folder && ! -e $shortcut ]]; }
setup_window() { xdotool search --onlyvisible --name '^Установка Торвелин$' 2>/dev/null | head -n1; }
setup_shown() { [[ -n $(setup_window) ]]; }

[[ ! -e $folder ]] && unregistered || fail "Torvelin is already installed in $WINEPREFIX"

# The first page, in Russian from its title on; Escape and the confirmation's default answer cancel.
wine "$setup" &
setup_pid=$!
wait_for 60 setup_shown || fail "no installer window titled «Установка Торвелин»"
echo "windows-installer-check: the installer's first page is titled «Установка Торвелин»"
xdotool windowactivate --sync "$(setup_window)" >/dev/null 2>&1 || true
xdotool key Escape
wait_for 10 bash -c "(( \$(xdotool search --onlyvisible --name '^Установка Торвелин\$' | wc -l) > 1 ))" ||
    fail "cancelling asked for no confirmation"
xdotool key Return
wait_for 30 ended "$setup_pid" || fail "the installer did not end when cancelled"
wait "$setup_pid" || true
[[ ! -e $folder ]] && unregistered || fail "the cancelled installer left something behind"

wine "$setup" /S
for file in torvelin.exe torvelin-cli.exe README.txt COPYING.txt LGPL-3.txt SOURCE.txt Uninstall.exe; do
    [[ -f $folder/$file ]] || fail "the installer left no $file in Program Files\\Torvelin"
done
[[ -f $shortcut ]] || fail "no shortcut «Торвелин» in the Start menu's Programs: $(ls "$programs" 2>&1)"
[[ ! -e $programs/Торвелин && ! -e $programs/Torvelin ]] || fail "the Start menu has a folder for the program"
registered || fail "no uninstaller registered under $key"
# Once, reg did not find the key here and it was there a moment later: asked until it is, and
# what reg says told if it never is.
remembered() { wine reg query "$own_key" >/dev/null 2>&1; }
wait_for 30 remembered ||
    fail "the installer did not remember its folder: $(wine reg query "$own_key" 2>&1 | tail -n 3)"
entry=$(values)
echo "$entry"
grep -qx '"DisplayName"="Торвелин"' <<<"$entry" || fail "Apps and features does not show «Торвелин»"
grep -qi '^"UninstallString"=.*Uninstall.exe' <<<"$entry" || fail "no uninstall command registered"
grep -qx '"InstallLocation"="C:\\\\Program Files\\\\Torvelin"' <<<"$entry" ||
    fail "Apps and features does not know the program's folder"
size_kb=$((16#$(sed -n 's/^"EstimatedSize"=dword://p' <<<"$entry")))
exe_kb=$(($(stat -c %s "$folder/torvelin.exe") / 1024))
((size_kb >= exe_kb && size_kb < 2 * exe_kb)) ||
    fail "Apps and features gives the size as $size_kb KB; the program alone is $exe_kb KB"
echo "windows-installer-check: installed into Program Files\\Torvelin, with a Start-menu entry"

# The installed program runs; the keyboard test works it through.
bash "$root/tests/window_under_wine.sh" "$folder/torvelin.exe"

# The uninstaller copies itself away and goes on in the background, so wait for its effect.
wine "$folder/Uninstall.exe" /S
wait_for 60 gone || fail "files left after uninstalling: $(find "$folder" "$shortcut" 2>/dev/null)"
wait_for 60 unregistered || fail "the uninstall entry or the vendor's key is still there"
echo "windows-installer-check: uninstalled; files, Start-menu shortcut and registry keys gone"
echo "windows-installer-check: passed"
