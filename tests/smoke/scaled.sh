#!/usr/bin/env bash
# The game on a screen of another size than its design: the 800 x 600 design screen scaled to
# fit, aspect kept and centred between black bars, pixel art sharp; load game clicked where it is
# drawn, and the ship following the pointer through the scaling.
# Usage: scaled.sh <game folder> <WxH> <write_test_save> [screenshot folder]
set -euo pipefail
screen_size="$2"
shots="${4:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
name="scaled-$screen_size"
# A saved game whose one alien is far above the playfield: play can be looked at for as long as
# the screenshots take, with nothing coming down.
"$3" "$work/Savegame" quiet || fail "no saved game to start from"

start_game
wait_menu "menu at $screen_size"
shot "$name-menu"
# Black bars beside (or above and below) the design screen, and the screen's own pixels at scale.
if [ "$place_x" -gt 0 ]; then
  expect_pixel "$name-menu" $((place_x / 2)) $((screen_h / 2)) 000000 "left bar"
  expect_pixel "$name-menu" $((screen_w - place_x / 2)) $((screen_h / 2)) 000000 "right bar"
fi
expect_pixel "$name-menu" "$(at_x $((menu_x + 3)))" "$(at_y $((menu_y + 200)))" 008000 "menu backdrop border"
expect_pixel "$name-menu" "$(at_x 60)" "$(at_y 400)" 808080 "side panel"
# Sharp: the middle of a design pixel inside a flat area keeps its colour exactly, its
# neighbours too; the title's light green fills its whole block.
for d in -1 0 1; do
  expect_pixel "$name-menu" $(( $(at_x $((menu_x + 40))) + d )) "$(at_y $((menu_y + 20)))" c0ffc0 \
    "menu title, scaled without blur"
done
# And across the edges of the menu's left border, black to green to the title's light green,
# at most one screen pixel mixes the two sides.
expect_sharp_edge "$name-menu" $((menu_y + 20)) $((menu_x - 4)) $((menu_x + 4)) 000000 008000 \
  "the menu's outer edge, scaled without blur"
expect_sharp_edge "$name-menu" $((menu_y + 20)) $((menu_x + 5)) $((menu_x + 14)) 008000 c0ffc0 \
  "the menu title's edge, scaled without blur"

load_first_game "the game at $screen_size"
# Steer to design x 600. The ship's frame is centred under the pointer: its corner 38 pixels
# left of it, give or take the pixel the pointer's fraction may round to. Nothing comes down to
# move it while the screen is looked at.
for x in 300 400 500 600; do xdotool mousemove "$(at_x "$x")" "$(at_y 300)"; sleep 0.05; done
wait_sprite "$name-play" "$work/pictures/ship.png" 76 51 $((600 - 38 - 1)) $((600 - 38 + 1)) \
  "$ship_y" "the ship under the pointer at $screen_size"
key Escape
wait_menu "menu after Escape at $screen_size"
quit_from_menu "the game at $screen_size"
echo "scaled $screen_size: 1 passed, 0 failed"
