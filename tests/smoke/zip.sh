#!/usr/bin/env bash
# The portable zip as a player gets it: everything the game needs in one folder (the program, its
# pictures, cues and fonts, the licences and a read-me), unpacked into a folder the player can
# write and played from there: its saved games land in Savegame beside the program.
# Usage: zip.sh <zip> <version> [screenshot folder]   (run through tests/smoke/wine.sh)
set -euo pipefail
zip="$1"
version_expected="$2"
shots="${3:-}"
screen_size=800x600
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
[ -f "$zip" ] || fail "no zip at $zip"

work="$(mktemp -d)"
unpacked="$work/Downloads/Zentrix ü"
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
top="$(find "$unpacked" -mindepth 1 -maxdepth 1)"
[ "$(echo "$top" | wc -l)" = 1 ] && [ -d "$top" ] || fail "the zip should hold one folder, it holds: $top"
game_dir="$top"

# What is in it, and nothing of the build's own.
for file in zentrix.exe README.txt "&H00001.ini" "&H00005.ini" pictures/ship.png pictures/splash.png \
  fonts/Play-Bold.otf fonts/LiberationSans-Regular.ttf fonts/LiberationSans-Bold.ttf \
  licences/LICENSE.txt licences/SDL2.txt licences/SDL2_image.txt licences/SDL2_ttf.txt \
  licences/SDL2_mixer.txt licences/FreeType.txt licences/Play-font.txt licences/Liberation-fonts.txt \
  licences/MinGW-w64-runtime.txt licences/GCC-runtime.txt; do
  [ -s "$game_dir/$file" ] || fail "the zip lacks $file"
done
[ ! -e "$game_dir/Savegame" ] || fail "the zip brings a Savegame folder"
[ ! -e "$game_dir/zentrix.installed" ] || fail "the zip says it was installed"
[ "$(find "$game_dir" -maxdepth 1 -name '*.dll' | wc -l)" = 0 ] || fail "the zip needs DLLs"
description="$(file -b "$game_dir/zentrix.exe")"
case "$description" in
  *"PE32+ executable (GUI) x86-64"*) ;;
  *) fail "zentrix.exe is not a 64-bit Windows program for the desktop: $description" ;;
esac
x86_64-w64-mingw32-objdump -h "$game_dir/zentrix.exe" | grep -q '\.debug' && fail "zentrix.exe is not stripped"
# Its resources: the icon Explorer shows (several sizes, one group), the version its properties
# list, and the manifest: sharp at every monitor's scale, UTF-8 as its code page, no elevation.
resources="$(wrestool -l "$game_dir/zentrix.exe")"
[ "$(grep -c -- '--type=3 ' <<<"$resources")" -ge 6 ] || fail "zentrix.exe lacks its icon's sizes: $resources"
grep -q -- '--type=14 ' <<<"$resources" || fail "zentrix.exe has no icon group"
version="$(wrestool -x --raw -t 16 "$game_dir/zentrix.exe" | tr -d '\0')"
for field in "FileVersion$version_expected" "ProductVersion$version_expected" "ProductNameZentrix"; do
  grep -qa "$field" <<<"$version" || fail "zentrix.exe's version information lacks $field"
done
manifest="$(wrestool -x --raw -t 24 "$game_dir/zentrix.exe")"
for setting in '>PerMonitorV2' '<activeCodePage[^>]*>UTF-8<' 'level="asInvoker"'; do
  grep -q "$setting" <<<"$manifest" || fail "zentrix.exe's manifest lacks $setting"
done
grep -q $'\r$' "$game_dir/README.txt" || fail "README.txt has no Windows line ends"

start_game
# A real record beside the program, in Savegame.
save_first_game "the unpacked zip" "$game_dir/Savegame/Game1.sav"
quit_from_menu "the unpacked zip"
echo "zip: 1 passed, 0 failed"
