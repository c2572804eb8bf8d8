#!/usr/bin/env bash
# The game on a screen of another size than its design: the 800 x 600 design screen scaled to
# fit, aspect kept and centred between black bars, pixel art sharp; New game clicked where it is
# drawn, and the ship following the pointer through the scaling.
# Usage: scaled.sh <game folder> <WxH> [screenshot folder]
set -euo pipefail
screen_size="$2"
shots="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
name="scaled-$screen_size"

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

click_design $((menu_x + 46)) $((menu_y + 87))   # New game, where it is drawn
wait_menu_gone "New game at $screen_size"
# Steer to design x 600, then pause so nothing moves while the screen is looked at.
for x in 300 400 500 600; do xdotool mousemove "$(at_x "$x")" "$(at_y 300)"; sleep 0.05; done
sleep 0.2
key p
shot "$name-play"
# The ship's frame is centred under the pointer at design x 600 (playfield x 510), drawn from
# playfield row 392: design row 42 + 392, and its middle some 25 rows lower.
found=0
for x in $(seq 585 615); do
  [ "$(pixel "$name-play" "$(at_x "$x")" "$(at_y $((42 + 392 + 25)))")" != 000000 ] && found=1
done
[ "$found" = 1 ] || fail "no ship under the pointer at $screen_size"
key Escape
wait_menu "menu after Escape at $screen_size"
quit_from_menu "the game at $screen_size"
echo "scaled $screen_size: 1 passed, 0 failed"
