#!/usr/bin/env bash
# The game in a window beside other programs: --window on a 1920 x 1080 screen opens it at the
# largest whole multiple of the design that fits, with no splash left behind it; the contents
# refit when the window is resized, and F11 switches to full screen and back, once per press
# however long it is held, in the menu and during play, from a window that shows the design one
# to one and back to it.
# Usage: window.sh <game folder> <write_test_save> [screenshot folder]
set -euo pipefail
screen_size=1920x1080
# A white desktop, so that the window's black bars and the desktop beside it can be told apart,
# and no backing store, so that an uncovered window shows only what the game paints again.
xvfb_options="-wr -bs"
shots="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
# A saved game whose one alien is far above the playfield: play can go on as long as the
# switching takes.
"$2" "$work/Savegame" quiet || fail "no saved game to start from"

start_game --window

# The play window: of the windows named "Zentrix", the one the size of a screen (the splash's
# is small).
play_window=""
for _ in $(seq 40); do
  for id in $(xdotool search --name '^Zentrix$' 2>/dev/null); do
    w="$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
    [ -n "$w" ] && [ "$w" -ge 400 ] && play_window="$id"
  done
  [ -n "$play_window" ] && break
  sleep 0.25
done
[ -n "$play_window" ] || fail "no play window"
geometry() { xdotool getwindowgeometry "$play_window" | tr -d ' ' | sed -n 's/^Position:\([0-9-]*\),\([0-9-]*\).*/\1 \2/p; s/^Geometry:\([0-9]*\)x\([0-9]*\)/\1 \2/p' | tr '\n' ' '; }
expect_geometry() {  # x y w h what
  local got=""
  for _ in $(seq 20); do
    got="$(geometry)"
    [ "$got" = "$1 $2 $3 $4 " ] && return 0
    sleep 0.2
  done
  fail "$5: the window is at and of '$got', expected '$1 $2 $3 $4'"
}
# Fits the design screen's points to the window's place and size now.
follow_window() {  # x y w h
  window_x="$1"; window_y="$2"
  fit_screen "$3" "$4"
}

# 1920 x 1080 holds the design once (twice would need 1200 rows): 800 x 600, centred.
expect_geometry 560 240 800 600 "the window at first"
follow_window 560 240 800 600
wait_menu "menu in the window"
shot window-first
expect_pixel window-first 100 100 ffffff "the desktop beside the window"
expect_pixel window-first "$(at_x 60)" "$(at_y 400)" 808080 "side panel in the window"

# The splash went off the screen as the play window came up, though it stays loaded until the
# first menu closes: no saucer is left on the desktop behind the window, even once it is moved.
for id in $(xdotool search --onlyvisible --name '^Zentrix$'); do
  [ "$id" = "$play_window" ] || fail "a second window is on the screen with the first menu: $(xdotool getwindowgeometry "$id" | tr -s ' \n' ' ')"
done
xdotool windowmove "$play_window" 0 0
expect_geometry 0 0 800 600 "the window moved aside"
shot window-moved
expect_pixel window-moved 960 540 ffffff "the desktop where the splash was"
xdotool windowmove "$play_window" 560 240
expect_geometry 560 240 800 600 "the window moved back"

# Play in the window at one design pixel per window pixel.
load_first_game "the game in its window"
for x in 300 400 500 600; do xdotool mousemove "$(at_x "$x")" "$(at_y 300)"; sleep 0.05; done
wait_sprite window-playing "$work/pictures/ship.png" 76 51 $((600 - 38)) $((600 - 38)) "$ship_y" \
  "the ship under the pointer in the window"
key p
wait_still window-play "the game paused in its window"
# F11 during play: the paused game full screen, scaled; F11 again: the window at one to one,
# showing exactly what it showed before.
key F11
expect_geometry 0 0 1920 1080 "full screen after F11 during play"
follow_window 0 0 1920 1080
wait_still window-play-full "the paused game full screen"
expect_sprite window-play-full "$work/pictures/ship.png" 76 51 $((600 - 38 - 1)) $((600 - 38 + 1)) \
  "$ship_y" "the ship full screen"
key F11
expect_geometry 560 240 800 600 "the window back at one to one after F11 during play"
follow_window 560 240 800 600
wait_still window-play-back "the paused game back in its window"
differ="$(pixels_differing window-play window-play-back 800x600+560+240)"
[ "$differ" = 0 ] || fail "the window back at one to one shows other pixels than before F11 ($differ differ)"
# Play on in the window: its pixels are the window's own again, and what changes reaches the
# screen; the ship follows the pointer to x 300.
key p
for x in 500 400 300; do xdotool mousemove "$(at_x "$x")" "$(at_y 300)"; sleep 0.05; done
wait_sprite window-playing-again "$work/pictures/ship.png" 76 51 $((300 - 38)) $((300 - 38)) \
  "$ship_y" "the ship under the pointer in the window after F11"
key p
wait_still window-play-again "the game paused again in its window"
# What play changed reached the screen in the right places: the window uncovered and painted
# whole shows the same.
expect_repainted_whole window-play-again 800x600+560+240 "the window after F11 during play"
key Escape
wait_menu "menu after play in the window"

# Resized by hand: the design screen refits, 933 x 700 between bars 133 pixels wide.
xdotool windowsize "$play_window" 1200 700
expect_geometry 560 240 1200 700 "the resized window"
follow_window 560 240 1200 700
wait_menu "menu in the resized window"
shot window-resized
expect_pixel window-resized $((560 + place_x / 2)) $((240 + 350)) 000000 "the bar beside the refitted screen"
expect_pixel window-resized "$(at_x 60)" "$(at_y 400)" 808080 "side panel, refitted"

# F11: the whole screen, at 1.8 times; F11 again: the window as it was.
key F11
expect_geometry 0 0 1920 1080 "full screen after F11"
follow_window 0 0 1920 1080
wait_menu "menu full screen"
shot window-full
expect_pixel window-full "$(at_x $((menu_x + 3)))" "$(at_y $((menu_y + 200)))" 008000 "menu border, full screen"
key F11
expect_geometry 560 240 1200 700 "the window back after F11 twice"
follow_window 560 240 1200 700
wait_menu "menu back in the window"

# F11 held down: the key repeats some 25 times a second after a first wait, and one press is one
# switch all the same. Looked at all through the hold, the window stays full screen.
xdotool keydown F11
expect_geometry 0 0 1920 1080 "full screen as F11 goes down"
for i in $(seq 15); do
  sleep 0.1
  [ "$(geometry)" = "0 0 1920 1080 " ] || { xdotool keyup F11; fail "F11 held switched again: the window is at and of '$(geometry)' after $i looks"; }
done
xdotool keyup F11
sleep 0.3
expect_geometry 0 0 1920 1080 "full screen after F11 was held and let go"
key F11
expect_geometry 560 240 1200 700 "the window back after the held F11"
# The menu still answers where it is drawn: F11 never reached the game.
quit_from_menu "the game in its window"
echo "window: 1 passed, 0 failed"
