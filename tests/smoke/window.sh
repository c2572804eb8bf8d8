#!/usr/bin/env bash
# The game in a window beside other programs: --window on a 1920 x 1080 screen opens it at the
# largest whole multiple of the design that fits, the contents refit when the window is resized,
# and F11 switches to full screen and back.
# Usage: window.sh <game folder> [screenshot folder]
set -euo pipefail
screen_size=1920x1080
shots="${2:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"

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
expect_pixel window-first 100 100 000000 "the desktop beside the window"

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
# The menu still answers where it is drawn: F11 never reached the game.
quit_from_menu "the game in its window"
echo "window: 1 passed, 0 failed"
