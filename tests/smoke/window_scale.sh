#!/usr/bin/env bash
# The play window at whole scales and through its first scaling, two cases:
#   asked       on a 2560 x 1440 desktop, --window --scale 1 opens a window 800 x 600, and
#               --window --scale 3 (2400 x 1800 does not fit) the largest that does, twice the
#               design, saying so on standard error; the whole design screen in it either way.
#   one-to-one  started in full screen on an 800 x 600 desktop (one design pixel per pixel),
#               switched to a window and resized: the picture is scaled in the same native
#               window, which keeps its minimum size.
# Usage: window_scale.sh <game folder> asked|one-to-one [screenshot folder]
set -euo pipefail
case "$2" in
  asked) screen_size=2560x1440 ;;
  one-to-one) screen_size=800x600 ;;
  *) echo "usage: window_scale.sh <game folder> asked|one-to-one [screenshot folder]"; exit 2 ;;
esac
shots="${3:-}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"

# The play window: of the windows named "Zentrix", the one at least 400 pixels wide (the
# splash's is smaller).
find_play_window() {
  play_window=""
  for _ in $(seq 40); do
    for id in $(xdotool search --name '^Zentrix$' 2>/dev/null); do
      w="$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')"
      [ -n "$w" ] && [ "$w" -ge 400 ] && play_window="$id"
    done
    [ -n "$play_window" ] && return 0
    sleep 0.25
  done
  fail "no play window"
}
# Nothing when the window is gone.
geometry() { { xdotool getwindowgeometry "$play_window" 2>/dev/null || true; } | tr -d ' ' | sed -n 's/^Position:\([0-9-]*\),\([0-9-]*\).*/\1 \2/p; s/^Geometry:\([0-9]*\)x\([0-9]*\)/\1 \2/p' | tr '\n' ' '; }
expect_geometry() {  # x y w h what
  local got=""
  for _ in $(seq 20); do
    got="$(geometry)"
    [ "$got" = "$1 $2 $3 $4 " ] && return 0
    sleep 0.2
  done
  fail "$5: the play window is at and of '$got', expected '$1 $2 $3 $4'"
}
# The design screen's points in the window at (x, y) of w x h, fitted or at a whole scale.
follow_window() {  # x y w h [scale]
  window_x="$1"; window_y="$2"
  fit_screen "$3" "$4" "${5:-0}"
}
start_game() {  # arguments...
  SDL_AUDIODRIVER=dummy "$work/zentrix" "$@" 2>"$work/stderr" &
  game_pid=$!
  find_play_window
}

if [ "$2" = asked ]; then
  # Asked once: 800 x 600, centred on the desktop, one design pixel each.
  start_game --window --scale 1
  expect_geometry 880 420 800 600 "--window --scale 1"
  follow_window 880 420 800 600 1
  wait_menu "menu in the window asked once"
  shot scale-asked-1
  expect_pixel scale-asked-1 "$(at_x 60)" "$(at_y 400)" 808080 "side panel, once"
  quit_from_menu "the window asked once"
  [ ! -s "$work/stderr" ] || fail "a window that fits says nothing: $(cat "$work/stderr")"

  # Asked three times: 2400 x 1800 does not fit 1440 rows; twice does, and is said.
  start_game --window --scale 3
  expect_geometry 480 120 1600 1200 "--window --scale 3"
  follow_window 480 120 1600 1200 2
  wait_menu "menu in the window asked three times"
  shot scale-asked-3
  # All of the design screen is in the window: the side panel at its left and the gauge's
  # frame at its bottom, at twice their design places.
  expect_pixel scale-asked-3 "$(at_x 60)" "$(at_y 400)" 808080 "side panel, twice"
  expect_pixel scale-asked-3 "$(at_x 400)" "$(at_y 530)" 808080 "gauge frame, twice"
  quit_from_menu "the window asked three times"
  grep -q "does not fit" "$work/stderr" || fail "the smaller window was not said"
  [ "$(wc -l <"$work/stderr")" = 1 ] || fail "said in more than one line: $(cat "$work/stderr")"
  echo "window_scale asked: 1 passed, 0 failed"
  exit 0
fi

# Full screen on an 800 x 600 desktop: one design pixel each, nothing scaled.
start_game
expect_geometry 0 0 800 600 "full screen"
follow_window 0 0 800 600
wait_menu "menu one to one"
first_window="$play_window"
key F11
expect_geometry 0 0 800 600 "a window after F11"
# The first size that needs scaling.
xdotool windowsize "$play_window" 700 500
expect_geometry 0 0 700 500 "the resized window"
follow_window 0 0 700 500
wait_menu "menu in the scaled window"
shot one-to-one-scaled
expect_pixel one-to-one-scaled "$(at_x 60)" "$(at_y 400)" 808080 "side panel, scaled"
find_play_window
[ "$play_window" = "$first_window" ] || fail "the native window was replaced ($first_window, now $play_window)"
xprop -id "$play_window" WM_NORMAL_HINTS | grep -q "minimum size: 160 by 120" ||
  fail "the window lost its minimum size: $(xprop -id "$play_window" WM_NORMAL_HINTS)"
quit_from_menu "the scaled window"
echo "window_scale one-to-one: 1 passed, 0 failed"
