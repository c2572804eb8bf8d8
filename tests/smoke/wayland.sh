#!/usr/bin/env bash
# The game on a Wayland compositor, through SDL's own Wayland driver: Weston started by this
# test, nested in Xvfb (its X11 backend drawing with the CPU), the game full screen on its
# output, scaled to fit; the menu where it is drawn, New game clicked there, and F11 to a window
# and back.
# Usage: wayland.sh <game folder> [screenshot folder]
set -euo pipefail
# Weston's output, 1280 x 800, at the top-left corner of a slightly larger X screen: the
# pointer must enter Weston's window from outside before Weston follows it.
output_w=1280
output_h=800
screen_size=$((output_w + 20))x$((output_h + 20))
shots="${2:-}"
command -v weston >/dev/null || { echo "wayland: weston is missing (scripts/setup.sh installs it)"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"

# A runtime folder of the test's own, where Weston puts its socket.
runtime="$(mktemp -d)"
chmod 700 "$runtime"
socket="zentrix-wayland-$$"
weston_pid=""
stop_weston() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
  cleanup
}
trap stop_weston EXIT
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --no-config \
  --idle-time=0 --width="$output_w" --height="$output_h" --socket="$socket" \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$work/weston.log")"
  sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston gave no socket"
fit_screen "$output_w" "$output_h"

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland \
  SDL_AUDIODRIVER=dummy "$work/zentrix" 2>"$work/stderr" &
game_pid=$!
# Full screen on the output, 1.33 times, bars 106 pixels wide beside.
wait_menu "menu on Wayland"
shot wayland-menu
expect_pixel wayland-menu $((place_x / 2)) $((output_h / 2)) 000000 "left bar: the whole output is the game's"
expect_pixel wayland-menu $((output_w - place_x / 2)) $((output_h / 2)) 000000 "right bar"
xdotool mousemove $((output_w + 10)) $((output_h + 10))
sleep 0.2
expect_pixel wayland-menu "$(at_x 60)" "$(at_y 400)" 808080 "side panel"
expect_pixel wayland-menu "$(at_x $((menu_x + 3)))" "$(at_y $((menu_y + 200)))" 008000 "menu backdrop border"

click_design $((menu_x + 46)) $((menu_y + 87))   # New game, where it is drawn
wait_menu_gone "New game on Wayland"
key Escape
wait_menu "menu after Escape on Wayland"

# F11: a window the compositor places; F11 again: the whole output once more.
key F11
wait_pixel_gone $((output_w - place_x / 2)) $((output_h / 2)) 000000 "the desktop beside the window after F11"
key F11
wait_menu "menu full screen again"
shot wayland-full-again
expect_pixel wayland-full-again $((place_x / 2)) $((output_h / 2)) 000000 "left bar, full screen again"
quit_from_menu "the game on Wayland"
echo "wayland: 1 passed, 0 failed"
