#!/usr/bin/env bash
# Real-window smoke test: the built game under Xvfb on an 800 x 600 screen, one design pixel per
# screen pixel, driven by xdotool with real X events and checked on screenshots at known pixels.
# Usage: smoke.sh <game folder> [screenshot folder]
set -euo pipefail
shots="${2:-}"
screen_size=800x600
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
[ "$place_w" = 800 ] && [ "$place_x" = 0 ] || fail "an 800 x 600 screen should hold the design one to one"

start_game

# The menu over the play window: light green "New game" button, green border of the backdrop.
wait_menu "menu"
shot menu
expect_pixel menu $((menu_x + 46)) $((menu_y + 87)) c0ffc0 "New game fill"
expect_pixel menu $((menu_x + 3)) $((menu_y + 200)) 008000 "menu backdrop border"
expect_pixel menu $((menu_x + 33 + 3)) $((menu_y + 67 + 20)) 008000 "New game border"
expect_pixel menu 12 300 808080 "side panel border"
expect_pixel menu 60 400 808080 "side panel frame"
expect_pixel menu 700 590 000000 "below the play window's 585 rows"

# New game: the menu goes, the playfield runs.
click_at $((menu_x + 46)) $((menu_y + 87))
wait_menu_gone "the menu after New game"
shot play
expect_pixel play 60 400 808080 "side panel grey"
# Steer across the playfield, fire, and pause at once: the wave's one alien must not get past
# the ship (and open the debrief) meanwhile.
for x in 200 260 320 380 440; do xdotool mousemove "$x" 300; sleep 0.05; done
xdotool click 1
shot playing
key p
wait_still paused "the playfield after P"
# While it played, the picture moved on; paused, it stands still. The ship is drawn whole,
# centred under the pointer, in whichever of its turning frames the moves left it.
cmp -s "$shots/playing.png" "$shots/paused.png" && fail "the playfield stood still while playing"
expect_sprite paused "$work/pictures/ship.png" 76 51 $((440 - 38)) $((440 - 38)) "$ship_y" \
  "the ship under the pointer at x 440"
sleep 0.5
shot paused2
cmp -s "$shots/paused.png" "$shots/paused2.png" || fail "the playfield moved while paused"
# Escape while paused: the one-alien wave can't run out (and open the debrief) meanwhile.
key Escape
wait_menu "menu after Escape"

# save game: the save dialog, then its save button.
click_at $((menu_x + 46)) $((menu_y + 180))
wait_dialog "save dialog title"
shot save
expect_pixel save $((dlg_x + 24 + 3)) $((dlg_y + 80 + 3)) 008000 "save dialog's slot frame"
click_at $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))
wait_menu "menu after saving"
expect_saved_game "$game_dir/Savegame/Game1.sav" "the save"

# load game: the load dialog, then Load; the menu and the dialog go and play runs.
click_at $((menu_x + 46)) $((menu_y + 133))
wait_dialog "load dialog title"
shot load
click_at $((dlg_x + 232 + 14)) $((dlg_y + 200 + 20))
wait_menu_gone "the menu after Load"

# Escape, then Quit ends the program.
key Escape
wait_pixel $((menu_x + 200 + 13)) $((menu_y + 293 + 20)) c0ffc0 "Quit button"
quit_from_menu "the game"
echo "smoke: 1 passed, 0 failed"
