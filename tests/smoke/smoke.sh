#!/usr/bin/env bash
# Real-window smoke test: the built game under Xvfb, driven by xdotool with real X events,
# checked on screenshots at known pixels. Usage: smoke.sh <game folder> [screenshot folder]
set -euo pipefail

game_dir="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
# Run a copy of the game so its saved games stay out of the build tree.
work="$(mktemp -d)"
cp -r "$game_dir"/. "$work"/
rm -rf "$work/Savegame"
game_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

SDL_AUDIODRIVER=dummy "$work/zentrix" &
game_pid=$!

# Dialogs are centred on the 1024 x 768 screen; the play window's design sits at its top-left.
menu_x=$(( (1024 - 300) / 2 )); menu_y=$(( (768 - 333) / 2 ))
dlg_x=$(( (1024 - 333) / 2 )); dlg_y=$(( (768 - 240) / 2 ))

# The menu over the play window: light green "New game" button, green border of the backdrop.
wait_pixel $((menu_x + 46)) $((menu_y + 87)) c0ffc0 "menu button fill"
shot menu
expect_pixel menu $((menu_x + 3)) $((menu_y + 200)) 008000 "menu backdrop border"
expect_pixel menu $((menu_x + 33 + 3)) $((menu_y + 67 + 20)) 008000 "New game border"
expect_pixel menu 12 300 808080 "side panel border"
expect_pixel menu 60 400 808080 "side panel frame"

# New game: the menu goes, the playfield runs.
click_at $((menu_x + 46)) $((menu_y + 87))
sleep 0.5
shot play
[ "$(pixel play $((menu_x + 14)) $((menu_y + 20)))" != c0ffc0 ] || fail "the menu is still up after New game"
expect_pixel play 60 400 808080 "side panel grey"
# Steer across the playfield and fire.
for x in 200 260 320 380 440; do xdotool mousemove "$x" 300; sleep 0.05; done
xdotool click 1
sleep 0.3
shot playing
key p
shot paused
sleep 0.3
shot paused2
cmp -s "$shots/paused.png" "$shots/paused2.png" || fail "the playfield moved while paused"
# Escape while paused: the one-alien wave can't run out (and open the debrief) meanwhile.
key Escape
wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu title after Escape"

# save game: the save dialog, then its save button.
click_at $((menu_x + 46)) $((menu_y + 180))
wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "save dialog title"
shot save
click_at $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))
sleep 0.5
[ -s "$work/Savegame/Game1.sav" ] || fail "the save did not write Game1.sav"
[ "$(stat -c %s "$work/Savegame/Game1.sav")" -ge 292 ] || fail "Game1.sav is shorter than a record"

# load game: the load dialog, then Load; the menu and the dialog go and play runs.
wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu title after saving"
click_at $((menu_x + 46)) $((menu_y + 133))
wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "load dialog title"
shot load
click_at $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))
sleep 0.5
shot loaded
[ "$(pixel loaded $((menu_x + 14)) $((menu_y + 20)))" != c0ffc0 ] || fail "the menu is still up after Load"

# Escape, then Quit ends the program.
key Escape
wait_pixel $((menu_x + 200 + 13)) $((menu_y + 293 + 20)) c0ffc0 "Quit button"
click_at $((menu_x + 200 + 13)) $((menu_y + 293 + 20))
for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$game_pid" 2>/dev/null; then fail "Quit did not end the program"; fi
wait "$game_pid" || true
game_pid=""
echo "smoke: 1 passed, 0 failed"
