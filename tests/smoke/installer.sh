#!/usr/bin/env bash
# The installer as a player runs it, silently, in a Windows of its own (a fresh Wine prefix): the
# files land in Program Files with a Start-menu shortcut and an entry among the installed
# programs; the installed game starts, shows its menu and saves into the player's application
# data folder (Program Files is not the player's to write); the silent uninstall then leaves no
# program file, shortcut or entry behind, and the saved game where it was.
# Usage: installer.sh <wine runner> <installer.exe> [screenshot folder]
set -euo pipefail
runner="$1"
installer="$2"
shots="${3:-}"
screen_size=800x600
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ -f "$installer" ] || fail "no installer at $installer"
export ZENTRIX_GAME_RUNNER="$runner" ZENTRIX_GAME_EXE=zentrix.exe
game_runner="$runner"
game_exe=zentrix.exe

work="$(mktemp -d)"
export WINEPREFIX="$work/windows"
# The fresh prefix is made without a display; its server then ends, and the one that runs the
# installer and the game is started on this test's display.
(unset DISPLAY; "$runner" wineboot -i >/dev/null 2>&1)
"$runner" --wineserver -w
trap '"$runner" --wineserver -k 2>/dev/null || true; cleanup' EXIT
drive_c="$WINEPREFIX/drive_c"

"$runner" "$installer" /S || fail "the silent install failed"
"$runner" --wineserver -w
installed="$drive_c/Program Files/Zentrix"
for file in zentrix.exe zentrix.installed uninstall.exe README.txt "&H00003.ini" pictures/backdrop.png \
  fonts/Play-Bold.otf licences/LICENSE.txt; do
  [ -s "$installed/$file" ] || fail "the install lacks $file"
done
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zentrix.lnk"
[ -s "$shortcut" ] || fail "no Start-menu shortcut"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrix'
"$runner" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no entry among the installed programs"

game_dir="$installed"
user="$(ls "$drive_c/users" | grep -v -x -e Public | head -n1)"
saved="$drive_c/users/$user/AppData/Roaming/zentrix/Savegame/Game1.sav"
start_game
# A real record in the application data folder, not in Program Files.
save_first_game "the installed game" "$saved"
quit_from_menu "the installed game"
[ ! -e "$installed/Savegame" ] || fail "the installed game saved into Program Files"

"$runner" "C:\\Program Files\\Zentrix\\uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself in the temporary folder: wait for it to end.
"$runner" --wineserver -w
[ ! -e "$installed" ] || fail "the uninstall left $(find "$installed" | head -n5)"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
if "$runner" reg query "$key" >/dev/null 2>&1; then fail "the uninstall left the entry"; fi
[ -s "$saved" ] || fail "the uninstall took the player's saved game"
echo "installer: 1 passed, 0 failed"
