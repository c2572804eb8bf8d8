# Shared by the real-window tests: a private Xvfb display, a copy of the game to run, where the
# game's 800 x 600 design screen lands on the display, screenshots, pixels, clicks and keys, and
# the checks that the game still runs and ends cleanly.
# The caller may set `screen_size` (WxH, 1024x768 by default) and `xvfb_options` (more options
# for Xvfb, such as -wr for a white desktop) before sourcing, and starts the game with
# `start_game` (which sets `game_pid`); `shots` is the screenshot folder (made if missing). The
# game is the folder's `zentrix`, or $ZENTRIX_GAME_EXE run through the command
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
# shellcheck disable=SC2086
Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp ${xvfb_options:-} 3>"$display_file" >/dev/null 2>&1 &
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

# Said on standard error, so that a failure inside a command substitution is still seen.
fail() { echo "smoke: FAIL: $*" >&2; exit 1; }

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

# An exit status in words: a number, and the signal that ended the game when one did.
status_words() {  # status
  if [ "$1" -gt 128 ]; then echo "$1 (signal $(($1 - 128)))"; else echo "$1"; fi
}

# The game must still run while a script waits on it: one that has died says so at once, with
# its exit status, rather than as a picture that never came.
expect_game_running() {  # what was awaited
  [ -n "${game_pid:-}" ] || return 0
  kill -0 "$game_pid" 2>/dev/null && return 0
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  fail "the game ended with exit status $(status_words "$status") while waiting for $1"
}

# Waits for the game to end by itself after something that should end it, and fails unless it
# ended cleanly: a crash on the way out is no clean end.
expect_clean_end() {  # what
  for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
  if kill -0 "$game_pid" 2>/dev/null; then fail "$1 did not end the game"; fi
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "$1 ended the game with exit status $(status_words "$status"), expected 0"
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
# The pixels of a picture (or of the part `crop` of it, WxH+X+Y, which must lie inside it) as
# lines "x y r g b", row by row.
pixel_list() {  # picture [crop]
  local w
  if [ -n "${2:-}" ]; then w="${2%%x*}"; else w="$(identify -format %w "$1")"; fi
  convert "$1" ${2:+-crop "$2" +repage} -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk -v w="$w" '{ print (NR - 1) % w, int((NR - 1) / w), $1, $2, $3 }'
}
expect_pixel() {  # name x y rrggbb what
  local got; got="$(pixel "$1" "$2" "$3")"
  [ "$got" = "$4" ] || fail "$5: pixel ($2,$3) of $1 is $got, expected $4"
}
wait_pixel() {  # x y rrggbb what : polls the screen until the pixel shows the colour
  for _ in $(seq 60); do
    expect_game_running "$4"
    shot wait
    [ "$(pixel wait "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  fail "$4: pixel ($1,$2) never became $3 (last $(pixel wait "$1" "$2"))"
}
wait_pixel_gone() {  # x y rrggbb what : polls the screen until the pixel shows another colour
  for _ in $(seq 60); do
    expect_game_running "$4"
    shot wait
    [ "$(pixel wait "$1" "$2")" != "$3" ] && return 0
    sleep 0.25
  done
  fail "$4: pixel ($1,$2) stayed $3"
}
# Polls until two screenshots in a row are the same (the game stands still, paused or in a
# dialog) and keeps the last as `name`.
wait_still() {  # name what
  shot "$1"
  for _ in $(seq 40); do
    expect_game_running "$2"
    sleep 0.25
    shot still
    if cmp -s "$shots/still.png" "$shots/$1.png"; then return 0; fi
    mv "$shots/still.png" "$shots/$1.png"
  done
  fail "$2: the screen never stood still"
}
click_at() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.4; }

# Whether a sprite shows on screenshot `name` with its top-left corner at design pixel (x, y)
# for some x from x0 to x1, in some frame of its sheet (frames of frame_w x frame_h side by side,
# their masks in the rows below). The sprite's inner pixels are looked at: solid (mask black)
# with their four neighbours solid too, so none lies on its edge. At one design pixel per screen
# pixel each shows its colour exactly at the middle of its design pixel; scaled, within what a
# sharp scaler mixes in of a neighbour there (a sixth of their difference at most, and a step of
# rounding). Prints "frame x" of the first match; fails with the closest miss.
find_sprite() {  # name sheet frame_w frame_h x0 x1 y
  local x0=$(($5 - 1)) x1=$(($6 + $3 + 1)) y0=$(($7 - 1)) y1=$(($7 + $4 + 1))
  local cx cy cw ch
  cx="$(at_x "$x0")"; cy="$(at_y "$y0")"
  cw=$(( $(at_x "$x1") - cx + 1 )); ch=$(( $(at_y "$y1") - cy + 1 ))
  pixel_list "$2" >"$shots/sheet.txt"
  pixel_list "$shots/$1.png" "${cw}x${ch}+${cx}+${cy}" >"$shots/crop.txt"
  awk -v fw="$3" -v fh="$4" -v xa="$5" -v xb="$6" -v y="$7" -v cx="$cx" -v cy="$cy" \
      -v ox=$((window_x + place_x)) -v oy=$((window_y + place_y)) -v pw="$place_w" -v ph="$place_h" '
    function solid(x, y) { return (x "," y) in r && r[x "," y] + g[x "," y] + b[x "," y] == 0 }
    function far(p, q,   d, m) {  # the largest difference of a channel of sheet pixels p and q
      m = r[p] - r[q]; if (m < 0) m = -m
      d = g[p] - g[q]; if (d < 0) d = -d; if (d > m) m = d
      d = b[p] - b[q]; if (d < 0) d = -d; if (d > m) m = d
      return m
    }
    # How many inner pixels of frame f show wrong with its corner at design x; with `first`, it
    # stops at the first.
    function wrong(f, x, first,   i, k, d, e, bad) {
      bad = 0
      for (i = 1; i <= nf[f]; i++) {
        k = (ox + int((x + cpx[f, i] + 0.5) * pw / 800) - cx) "," (oy + int((y + cpy[f, i] + 0.5) * ph / 600) - cy)
        if (!(k in sr)) d = 256
        else {
          d = sr[k] - cr[f, i]; if (d < 0) d = -d
          e = sg[k] - cg[f, i]; if (e < 0) e = -e; if (e > d) d = e
          e = sb[k] - cb[f, i]; if (e < 0) e = -e; if (e > d) d = e
        }
        if (d > slack[f, i]) { bad++; if (first) return bad }
      }
      return bad
    }
    FNR == NR { r[$1 "," $2] = $3; g[$1 "," $2] = $4; b[$1 "," $2] = $5; if ($1 + 1 > sw) sw = $1 + 1; next }
    { sr[$1 "," $2] = $3; sg[$1 "," $2] = $4; sb[$1 "," $2] = $5 }
    END {
      frames = int(sw / fw); best = -1; exact = pw == 800 && ph == 600
      for (f = 0; f < frames; f++) {
        n = 0
        for (py = 1; py < fh - 1; py++) for (px = 1; px < fw - 1; px++) {
          sx = f * fw + px
          if (!solid(sx, fh + py) || !solid(sx - 1, fh + py) || !solid(sx + 1, fh + py) ||
              !solid(sx, fh + py - 1) || !solid(sx, fh + py + 1)) continue
          p = sx "," py; spread = far((sx - 1) "," py, p)
          d = far((sx + 1) "," py, p); if (d > spread) spread = d
          d = far(sx "," (py - 1), p); if (d > spread) spread = d
          d = far(sx "," (py + 1), p); if (d > spread) spread = d
          n++; cpx[f, n] = px; cpy[f, n] = py; cr[f, n] = r[p]; cg[f, n] = g[p]; cb[f, n] = b[p]
          slack[f, n] = exact ? 0 : int(spread / 6) + 2
        }
        nf[f] = n
        for (x = xa; x <= xb; x++) {
          if (n > 0 && wrong(f, x, 1) == 0) { print f, x; exit 0 }
        }
      }
      # No match: the closest miss, counted in full, for the message.
      for (f = 0; f < frames; f++) for (x = xa; x <= xb; x++) {
        if (nf[f] == 0) continue
        bad = wrong(f, x, 0)
        if (best < 0 || bad < best) { best = bad; bestf = f; bestx = x; bestn = nf[f] }
      }
      printf "closest: frame %d at x %d, %d of %d inner pixels wrong\n", bestf, bestx, best, bestn
      exit 1
    }' "$shots/sheet.txt" "$shots/crop.txt"
}

# Fails unless the sprite shows as find_sprite finds it, naming the closest miss.
expect_sprite() {  # name sheet frame_w frame_h x0 x1 y what
  local found
  found="$(find_sprite "$1" "$2" "$3" "$4" "$5" "$6" "$7")" || fail "$8 ($found)"
}
# Polls the screen, as screenshot `name`, until the sprite shows as find_sprite finds it: a ship
# steered there is drawn by the next tick, which a pause pressed at once may never run.
wait_sprite() {  # name sheet frame_w frame_h x0 x1 y what
  local found=""
  for _ in $(seq 20); do
    expect_game_running "$8"
    shot "$1"
    found="$(find_sprite "$1" "$2" "$3" "$4" "$5" "$6" "$7")" && return 0
    sleep 0.25
  done
  fail "$8 ($found)"
}

# Whether a row of the screen crosses from colour a to colour b sharply: across the design pixels
# x0 to x1 of design row y, the screen pixels run a, a, ... then at most one pixel that is
# neither (where the scaler meets the edge), then b, b, ... A blurring scaler spreads the edge
# over as many pixels as the scale.
expect_sharp_edge() {  # name y x0 x1 rrggbb_a rrggbb_b what
  local sx0 sx1 sy
  sx0="$(at_x "$3")"; sx1="$(at_x "$4")"; sy="$(at_y "$2")"
  local row
  row="$(pixel_list "$shots/$1.png" "$((sx1 - sx0 + 1))x1+$sx0+$sy" | awk '{ printf "%02x%02x%02x ", $3, $4, $5 }')"
  awk -v a="$5" -v b="$6" -v row="$row" 'BEGIN {
    n = split(row, p, " "); i = 1
    while (i <= n && p[i] == a) i++
    first = i
    while (i <= n && p[i] != b) i++
    between = i - first
    while (i <= n && p[i] == b) i++
    exit !(first > 1 && between <= 1 && i > n && p[n] == b) }' ||
    fail "$7: across the edge row $sy of $1 runs $row"
}

# How many pixels of the part WxH+X+Y differ between two screenshots.
pixels_differing() {  # name name crop
  convert "$shots/$1.png" -crop "$3" +repage "$shots/part-a.png"
  convert "$shots/$2.png" -crop "$3" +repage "$shots/part-b.png"
  local count
  count="$(compare -metric AE "$shots/part-a.png" "$shots/part-b.png" null: 2>&1 || true)"
  case "$count" in
    '' | *[!0-9]*) fail "the screenshots $1 and $2 could not be compared: $count" ;;
  esac
  echo "$count"
}

# Covers the part WxH+X+Y of the screen with a window of another program, takes it away, and
# checks that the game painted all of it again: the screen must then be screenshot `name`
# (taken with the game standing still) to the pixel. The display keeps nothing of a covered
# window (Xvfb -bs), so what the game leaves unpainted shows the cover's white.
expect_repainted_whole() {  # name crop what
  command -v xev >/dev/null || fail "xev is missing (scripts/setup.sh installs x11-utils)"
  local size="${2%%+*}" corner="${2#*+}"
  xev -geometry "${size}+${corner%%+*}+${corner#*+}" >/dev/null 2>&1 &
  local cover=$!
  local covered="" count
  for _ in $(seq 40); do
    expect_game_running "$3 covered"
    shot covered
    count="$(pixels_differing "$1" covered "$2")"
    [ "$count" != 0 ] && covered=1 && break
    sleep 0.25
  done
  kill "$cover"
  wait "$cover" 2>/dev/null || true
  [ -n "$covered" ] || fail "$3: the covering window never showed"
  wait_still "$1-uncovered" "$3 uncovered"
  local differ
  differ="$(pixels_differing "$1" "$1-uncovered" "$2")"
  [ "$differ" = 0 ] || fail "$3: $differ pixels differ from the whole repaint after the window was uncovered"
}

# The design screen's dialogs, centred on it: the main menu (300 x 333) and the save and load
# dialogs (333 x 240), in design pixels.
menu_x=$(( (800 - 300) / 2 )); menu_y=$(( (600 - 333) / 2 ))
dlg_x=$(( (800 - 333) / 2 )); dlg_y=$(( (600 - 240) / 2 ))
# Points of the menu, in design pixels: its title's light green, and its buttons.
menu_title() { echo "$(at_x $((menu_x + 14))) $(at_y $((menu_y + 20)))"; }
wait_menu() { read -r mx my < <(menu_title); wait_pixel "$mx" "$my" c0ffc0 "$1"; }
wait_menu_gone() { read -r mx my < <(menu_title); wait_pixel_gone "$mx" "$my" c0ffc0 "$1"; }
click_design() { click_at "$(at_x "$1")" "$(at_y "$2")"; }
wait_dialog() { wait_pixel "$(at_x $((dlg_x + 20)))" "$(at_y $((dlg_y + 20)))" c0ffc0 "$1"; }

# The playfield's drawing area starts at design (90, 42): a sprite at playfield (x, y) has its
# corner at design (90 + x, 42 + y). The ship is drawn from playfield row 392, centred under
# the pointer.
ship_y=$((42 + 392))

# A real saved game, not the 30-byte placeholder that opening the save dialog already writes:
# at least a record long, its time saved marked as a date, and the wave of a game under way in
# it (an integer, where a save before any game leaves it empty). Polls while it is written.
expect_saved_game() {  # file what
  local size=0
  for _ in $(seq 60); do
    [ -f "$1" ] && size="$(stat -c %s "$1")" && [ "$size" -ge 292 ] && break
    expect_game_running "$2"
    sleep 0.25
  done
  [ -f "$1" ] || fail "$2: there is no $1"
  [ "$size" -ge 292 ] || fail "$2: $1 holds $size bytes, less than a saved game"
  [ "$(od -An -tu2 -j38 -N2 "$1" | tr -d ' ')" = 7 ] || fail "$2: $1 has no time saved"
  [ "$(od -An -tu2 -j50 -N2 "$1" | tr -d ' ')" = 2 ] || fail "$2: $1 holds no game's wave"
}

# The round every installed copy is tried on: the first menu, New game, Escape back to the menu,
# and a save into the first slot, which must hold the game.
save_first_game() {  # what save-file
  wait_menu "menu of $1"
  click_design $((menu_x + 46)) $((menu_y + 87))      # New game
  # A key pressed while the menu's window is still closing goes to that window and is lost.
  wait_menu_gone "menu of $1 after New game"
  key Escape
  wait_menu "menu of $1 after Escape"
  click_design $((menu_x + 46)) $((menu_y + 180))     # save game
  wait_dialog "save dialog of $1"
  click_design $((dlg_x + 232 + 14)) $((dlg_y + 220))  # save
  wait_menu "menu of $1 after saving"
  expect_saved_game "$2" "the save of $1"
}

# Loads the game in the first slot from the main menu, and plays it.
load_first_game() {  # what
  wait_menu "menu of $1"
  click_design $((menu_x + 46)) $((menu_y + 133))     # load game
  wait_dialog "load dialog of $1"
  click_design $((dlg_x + 232 + 14)) $((dlg_y + 220))  # load
  wait_menu_gone "the menu of $1 after Load"
}

# Quit in the main menu; the game must end, and cleanly.
quit_from_menu() {  # what
  click_design $((menu_x + 213)) $((menu_y + 313))
  expect_clean_end "Quit in $1"
}
