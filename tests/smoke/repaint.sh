#!/usr/bin/env bash
# What the game hands the window system, checked against a whole repaint. On a 1024 x 768 screen,
# at one design pixel per screen pixel (the picture away from the screen's corner) or scaled to
# fit, a busy game plays a while, the picture changing in many small parts, and pauses; then its
# window is covered and uncovered, and the game paints all of it again. The two pictures must be
# the same: a changed part left out, cut short or put in the wrong place leaves the screen stale
# before, and an uncovered window left unpainted shows the cover after.
# Usage: repaint.sh <game folder> <1|fit> <write_test_save> [screenshot folder]
set -euo pipefail
scale="$2"
shots="${4:-}"
screen_size=1024x768
xvfb_options=-bs
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
if [ "$scale" = fit ]; then fit_screen "$screen_w" "$screen_h"; else fit_screen "$screen_w" "$screen_h" "$scale"; fi
name="repaint-$scale"
# Aliens weaving down in view, one far above to keep the wave going, and shields to spare.
"$3" "$work/Savegame" busy || fail "no saved game to start from"

SDL_AUDIODRIVER=dummy "$work/zentrix" --scale "$scale" &
game_pid=$!
load_first_game "the game at --scale $scale"
# Steer back and forth and fire: the ship, its shots, the aliens, the stars and the power gauge
# all change small parts of the picture.
for x in 150 300 450 600 450 300 150; do
  xdotool mousemove "$(at_x "$x")" "$(at_y 300)"
  sleep 0.1
  xdotool click 1
done
key p
wait_still "$name" "the game paused at --scale $scale"
# The picture is where the scale puts it: the side panel's grey, and black beyond the design
# screen where the screen is larger.
expect_pixel "$name" "$(at_x 60)" "$(at_y 400)" 808080 "the side panel at --scale $scale"
if [ "$place_x" -gt 0 ]; then
  expect_pixel "$name" $((place_x - 1)) $((screen_h / 2)) 000000 "left of the picture at --scale $scale"
  expect_pixel "$name" $((place_x + place_w)) $((screen_h / 2)) 000000 "right of the picture at --scale $scale"
fi
expect_repainted_whole "$name" "${screen_w}x${screen_h}+0+0" "the screen at --scale $scale"
key Escape
wait_menu "menu at --scale $scale"
quit_from_menu "the game at --scale $scale"
echo "repaint at --scale $scale: 1 passed, 0 failed"
