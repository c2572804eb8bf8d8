#!/usr/bin/env bash
# A saved game's round trip through the real window, run from a program folder named in letters
# beyond ASCII: the game loads a save the Linux build made (a wave just cleared; its numbers hold
# the bytes a text-mode file changes: 0A, 0D and 1A), plays the one tick that opens the "Well
# Done" debrief, and saves from there into a slot that is already in use. The slot file must then
# hold exactly the bytes the Linux build writes for that state, bar the date and time of saving.
# Every build runs it against the same files: the Windows build under Wine (tests/smoke/wine.sh).
# Usage: roundtrip.sh <game folder> <fixtures folder> [screenshot folder]
set -euo pipefail
fixtures="$2"
shots="${3:-}"
screen_size=800x600
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1" "Jürgen ★ Даша/Zentrix"

mkdir -p "$game_dir/Savegame"
cp "$fixtures/round-trip-in.sav" "$game_dir/Savegame/Game1.sav"
# The slot saved into holds a placeholder name already: the new record can only take its place.
printf '%-30s' "-" >"$game_dir/Savegame/Game2.sav"
out="$game_dir/Savegame/Game2.sav"
expected="$fixtures/round-trip-out.sav"

start_game
wait_menu "menu"
click_design $((menu_x + 46)) $((menu_y + 133))               # load game
wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "load dialog title"
click_design $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))      # Load: slot 1, chosen at opening
# The debrief (300 x 167, centred) opens in the tick after the load: the wave is already won.
deb_x=$(( (800 - 300) / 2 )); deb_y=$(( (600 - 167) / 2 ))
wait_pixel $((deb_x + 14)) $((deb_y + 20)) c0ffc0 "the Well Done debrief after the load"
shot round-trip-debrief
click_design $((deb_x + 200 + 14)) $((deb_y + 32 + 20))       # Save
wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "save dialog title"
click_design $((dlg_x + 24 + 20)) $((dlg_y + 80 + 8 + 24 + 12))  # the second slot
sleep 0.3
shot round-trip-save
click_design $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))      # save
# Back at the debrief: its title shows again where the save dialog's name box was.
wait_pixel $((deb_x + 14)) $((deb_y + 20)) c0ffc0 "the debrief after saving"
cp "$out" "$shots/round-trip-out.sav"

[ "$(stat -c %s "$out")" = "$(stat -c %s "$expected")" ] ||
  fail "the saved slot is $(stat -c %s "$out") bytes long, the Linux build's $(stat -c %s "$expected")"
# cmp -l counts from 1: the date (bytes 30 to 37) and the time (38 to 47) are the moment of saving.
differ="$(cmp -l "$out" "$expected" | awk '$1 <= 30 || $1 > 48' | head -n5 || true)"
[ -z "$differ" ] || fail "the saved slot differs from the Linux build's (offset from 1, octal bytes):
$differ"
[ "$(od -An -tx1 -j38 -N2 "$out" | tr -d ' ')" = 0700 ] || fail "the time of saving is no date variant"
[ "$(cmp -s "$fixtures/round-trip-in.sav" "$game_dir/Savegame/Game1.sav" && echo same)" = same ] ||
  fail "loading changed the slot it loaded"

echo "round trip: 1 passed, 0 failed"
