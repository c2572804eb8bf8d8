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
click_at() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.3; }
key() { xdotool key "$1"; sleep 0.4; }

