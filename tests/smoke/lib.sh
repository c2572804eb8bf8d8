# Shared by the real-window tests: a private Xvfb display, screenshots, pixels, clicks and keys.
# The caller sets `shots` (a folder for screenshots) and `game_pid` once the game runs.
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

# Xvfb picks a free display itself and writes its number to the file once it is ready, so
# real-window tests started together never race for the same display.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
  [ -n "${work:-}" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT
display=""
for _ in $(seq 100); do
  display="$(tr -dc 0-9 <"$display_file")"
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "smoke: Xvfb did not start"; exit 1; }
  sleep 0.1
done
[ -n "$display" ] || { echo "smoke: Xvfb gave no display"; exit 1; }
display=":$display"
export DISPLAY="$display"

fail() { echo "smoke: FAIL: $*"; exit 1; }
shot() { import -window root "$shots/$1.png"; }
# The colour of one pixel of a screenshot as rrggbb.
pixel() { convert "$shots/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1 | tr -d '#' | tr 'A-F' 'a-f'; }
expect_pixel() {  # name x y rrggbb what
  local got; got="$(pixel "$1" "$2" "$3")"
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1 is $got, expected $4"
}
wait_pixel() {  # x y rrggbb what : polls the screen until the pixel shows the colour
  for _ in $(seq 60); do
    shot wait
    [ "$(pixel wait "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  fail "$4: pixel ($1,$2) never became $3 (last $(pixel wait "$1" "$2"))"
}
wait_pixel_gone() {  # x y rrggbb what : polls the screen until the pixel shows another colour
  for _ in $(seq 60); do
    shot wait
    [ "$(pixel wait "$1" "$2")" != "$3" ] && return 0
    sleep 0.25
  done
  fail "$4: pixel ($1,$2) stayed $3"
}
click_at() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.4; }


# The round every installed copy is tried on: the first menu, New game, Escape back to the menu,
# and a save into the first slot. On a 1024 x 768 screen the dialogs sit centred.
save_first_game() {  # what
  local menu_x=$(( (1024 - 300) / 2 )) menu_y=$(( (768 - 333) / 2 ))
  local dlg_x=$(( (1024 - 333) / 2 )) dlg_y=$(( (768 - 240) / 2 ))
  wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu of $1"
  click_at $((menu_x + 46)) $((menu_y + 87))      # New game
  # A key pressed while the menu's window is still closing goes to that window and is lost.
  wait_pixel_gone $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu of $1 after New game"
  key Escape
  wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu of $1 after Escape"
  click_at $((menu_x + 46)) $((menu_y + 180))     # save game
  wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "save dialog of $1"
  click_at $((dlg_x + 232 + 14)) $((dlg_y + 220))  # save
  sleep 0.5
  wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu of $1 after saving"
}

# Quit in the main menu; the game must end.
quit_from_menu() {  # what
  local menu_x=$(( (1024 - 300) / 2 )) menu_y=$(( (768 - 333) / 2 ))
  click_at $((menu_x + 213)) $((menu_y + 313))
  for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
  if kill -0 "$game_pid" 2>/dev/null; then fail "Quit did not end $1"; fi
  game_pid=""
}
