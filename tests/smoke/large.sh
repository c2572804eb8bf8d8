#!/usr/bin/env bash
# On a display at least twice the design size the game is drawn at the largest whole scale that
# fits, pixel-crisp, and plays with the mouse mapped back to design pixels.
# Usage: large.sh <game folder> [screenshot folder]
set -euo pipefail

game_dir="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
work="$(mktemp -d)"
cp -r "$game_dir"/. "$work"/
rm -rf "$work/Savegame"
screen_size=3200x2400
game_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# 3200 x 2400 holds the 800 x 585 design four times across and four times down.
scale=4
logical_w=$((3200 / scale)); logical_h=$((2400 / scale))
menu_x=$(( (logical_w - 300) / 2 )); menu_y=$(( (logical_h - 333) / 2 ))
at() { echo $(( $1 * scale + scale / 2 )); }  # a design pixel's centre on the screen

SDL_AUDIODRIVER=dummy "$work/zentrix" &
game_pid=$!
wait_pixel "$(at $((menu_x + 14)))" "$(at $((menu_y + 20)))" c0ffc0 "menu title at 4x"
shot large-menu
# Pixel-crisp: every screen pixel of one design pixel has the same colour.
for dx in 0 1 2 3; do
  for dy in 0 1 2 3; do
    expect_pixel large-menu $(( (menu_x + 3) * scale + dx )) $(( (menu_y + 200) * scale + dy )) 008000 \
      "menu border, scaled without smoothing"
  done
done
expect_pixel large-menu "$(at 60)" "$(at 400)" 808080 "side panel at 4x"
click_at "$(at $((menu_x + 46)))" "$(at $((menu_y + 87)))"   # New game
sleep 0.5
for x in 300 400 500 600; do xdotool mousemove "$(at "$x")" "$(at 300)"; sleep 0.05; done
# Paused, the wave can't end (and open the debrief) while the screen is looked at.
key p
shot large-play
[ "$(pixel large-play "$(at $((menu_x + 14)))" "$(at $((menu_y + 20)))")" != c0ffc0 ] || fail "New game did not start at 4x"
# The ship follows the mouse: its frame is centred under the pointer at design x 600, drawn from
# playfield row 392 (design row 42 + 392 inside the playfield's border).
found=0
for x in $(seq 580 620); do
  [ "$(pixel large-play "$(at "$x")" "$(at $((42 + 392 + 25)))")" != 000000 ] && found=1
done
[ "$found" = 1 ] || fail "no ship under the mouse at 4x"
key Escape
wait_pixel "$(at $((menu_x + 14)))" "$(at $((menu_y + 20)))" c0ffc0 "menu after Escape at 4x"
click_at "$(at $((menu_x + 213)))" "$(at $((menu_y + 313)))"   # Quit
for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$game_pid" 2>/dev/null; then fail "Quit did not end the program at 4x"; fi
game_pid=""
echo "large: 1 passed, 0 failed"
