# Shared by the real-window tests: a private Xvfb display, a copy of the game to run, where the
# game's 800 x 600 design screen lands on the display, screenshots, pixels, clicks and keys.
# The caller may set `screen_size` (WxH, 1024x768 by default) before sourcing, and starts the
# game with `start_game` (which sets `game_pid`); `shots` is the screenshot folder (made if
# missing). The game is the folder's `zentrix`, or $ZENTRIX_GAME_EXE run through the command
# $ZENTRIX_GAME_RUNNER when they are set: tests/smoke/wine.sh runs these same scripts against
# zentrix.exe under Wine that way.
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
shots="${shots:-$(mktemp -d)}"
mkdir -p "$shots"
screen_size="${screen_size:-1024x768}"
screen_w="${screen_size%x*}"
screen_h="${screen_size#*x}"

# Xvfb picks a free display itself and writes its number to the file once it is ready, so
# real-window tests started together never race for the same display.
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=""
work="${work:-}"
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

# A copy of the built game in a fresh folder (or a folder of that name inside it), so its saved
# games stay out of the build tree.
copy_game() {  # game folder [folder name] ; sets `work` and `game_dir`
  work="$(mktemp -d)"
  game_dir="$work${2:+/$2}"
  mkdir -p "$game_dir"
  cp -r "$1"/. "$game_dir"/
  rm -rf "$game_dir/Savegame"
}

game_runner="${ZENTRIX_GAME_RUNNER:-}"
game_exe="${ZENTRIX_GAME_EXE:-zentrix}"
# Starts the copied game (in `game_dir`) in the background without sound, with the arguments
# given; sets `game_pid`. A runner execs the game, so the pid is the game's own.
start_game() {
  SDL_AUDIODRIVER=dummy ${game_runner:+"$game_runner"} "$game_dir/$game_exe" "$@" &
  game_pid=$!
}

# Where the design screen lands on a W x H display or window: scaled to fit (aspect kept,
# centred) or at a whole scale asked for, as the game fits it.
fit_screen() {  # W H [scale] ; sets place_x place_y place_w place_h
  read -r place_x place_y place_w place_h < <(awk -v W="$1" -v H="$2" -v S="${3:-0}" 'BEGIN {
    s = S > 0 ? S : (W / 800 < H / 600 ? W / 800 : H / 600)
    w = int(800 * s + 0.5); h = int(600 * s + 0.5)
    printf "%d %d %d %d\n", int((W - w) / 2), int((H - h) / 2), w, h }')
}
fit_screen "$screen_w" "$screen_h"
# The display pixel at the middle of design pixel (x, y), offset by the window's corner.
window_x=0
window_y=0
at_x() { awk -v X="$1" -v o=$((window_x + place_x)) -v w="$place_w" 'BEGIN { printf "%d", o + int((X + 0.5) * w / 800) }'; }
at_y() { awk -v Y="$1" -v o=$((window_y + place_y)) -v h="$place_h" 'BEGIN { printf "%d", o + int((Y + 0.5) * h / 600) }'; }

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

# The design screen's dialogs, centred on it: the main menu (300 x 333) and the save and load
# dialogs (333 x 240), in design pixels.
menu_x=$(( (800 - 300) / 2 )); menu_y=$(( (600 - 333) / 2 ))
dlg_x=$(( (800 - 333) / 2 )); dlg_y=$(( (600 - 240) / 2 ))
# Points of the menu, in design pixels: its title's light green, and its buttons.
menu_title() { echo "$(at_x $((menu_x + 14))) $(at_y $((menu_y + 20)))"; }
wait_menu() { read -r mx my < <(menu_title); wait_pixel "$mx" "$my" c0ffc0 "$1"; }
wait_menu_gone() { read -r mx my < <(menu_title); wait_pixel_gone "$mx" "$my" c0ffc0 "$1"; }
click_design() { click_at "$(at_x "$1")" "$(at_y "$2")"; }

# The round every installed copy is tried on: the first menu, New game, Escape back to the menu,
# and a save into the first slot.
save_first_game() {  # what
  wait_menu "menu of $1"
  click_design $((menu_x + 46)) $((menu_y + 87))      # New game
  # A key pressed while the menu's window is still closing goes to that window and is lost.
  wait_menu_gone "menu of $1 after New game"
  key Escape
  wait_menu "menu of $1 after Escape"
  click_design $((menu_x + 46)) $((menu_y + 180))     # save game
  wait_pixel "$(at_x $((dlg_x + 20)))" "$(at_y $((dlg_y + 20)))" c0ffc0 "save dialog of $1"
  click_design $((dlg_x + 232 + 14)) $((dlg_y + 220))  # save
  sleep 0.5
  wait_menu "menu of $1 after saving"
}

# Quit in the main menu; the game must end.
quit_from_menu() {  # what
  click_design $((menu_x + 213)) $((menu_y + 313))
  for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
  if kill -0 "$game_pid" 2>/dev/null; then fail "Quit did not end $1"; fi
  game_pid=""
}
