#!/usr/bin/env bash
# The real game under Xvfb, as a player starts it: time from launch to the first menu on screen
# (and the game's own CPU time to it, which a busy machine does not stretch), the share of one
# core it takes while playing (the mouse steering all the while), and its peak
# resident memory, at each screen given, one after the other in one run.
#   bench/real_game.sh [game folder] [play seconds] [screen ...] [-- game arguments]
# A screen is WxH (full screen on a display that size), window:WxH (--window on a larger
# display, the window then resized to WxH, as a player would drag it) or wayland:WxH (full
# screen on Weston's output of that size, nested in Xvfb, through SDL's Wayland driver).
# Defaults: build/game, 3 seconds, 800x600 and 1920x1080. Extra arguments after the screens are
# passed to the game (e.g. --scale 1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game_dir="${1:-$root/build/game}"
seconds="${2:-3}"
shift $(( $# > 2 ? 2 : $# )) || true
sizes=()
while [ $# -gt 0 ] && [[ "$1" =~ ^((window|wayland):)?[0-9]+x[0-9]+$ ]]; do sizes+=("$1"); shift; done
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1920x1080)
[ "${1:-}" = "--" ] && shift
game_args=("$@")
for tool in Xvfb xdotool python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "real_game: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
ticks_per_second="$(getconf CLK_TCK)"

# The game's CPU time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The screen pixel (x y) in the middle of design pixel (264, 153), the first menu's title, for the
# design screen fitted into W x H at (X, Y).
fitted_point() {  # W H X Y
  awk -v W="$1" -v H="$2" -v X="$3" -v Y="$4" 'BEGIN {
    s = W / 800 < H / 600 ? W / 800 : H / 600
    w = int(800 * s + 0.5); h = int(600 * s + 0.5)
    printf "%d %d\n", X + int((W - w) / 2) + int(264.5 * w / 800), Y + int((H - h) / 2) + int(153.5 * h / 600) }'
}
# Where the menu's title will be: on the whole display or output, or in the play window once
# there is one (the splash's window is smaller).
title_point() {  # mode W H
  if [ "$1" != window ]; then fitted_point "$2" "$3" 0 0; return; fi
  local id geometry
  for id in $(xdotool search --name '^Zentrix$' 2>/dev/null); do
    geometry="$(xdotool getwindowgeometry "$id" 2>/dev/null | tr -d ' ' | sed -n 's/^Position:\([0-9]*\),\([0-9]*\).*/\1 \2/p; s/^Geometry:\([0-9]*\)x\([0-9]*\)/\1 \2/p' | tr '\n' ' ')"
    read -r x y gw gh <<<"$geometry"
    [ -n "${gw:-}" ] && [ "$gw" -ge 400 ] && { fitted_point "$gw" "$gh" "$x" "$y"; return; }
  done
}
# Waits until the screen pixel (x, y) is `rrggbb` and prints the moment, in seconds since the
# epoch; nothing after `seconds`. It reads that one pixel from the X server in one process, so a
# large screen is looked at as often and as soon as a small one.
wait_for_pixel() {  # x y RRGGBB seconds
  python3 - "$@" <<'PY'
import ctypes, sys, time
x, y, colour, limit = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3].upper(), float(sys.argv[4])
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
class XImage(ctypes.Structure):  # its first fields, down to the pixels
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte))]
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
end = time.time() + limit
while time.time() < end:
    image = x11.XGetImage(display, root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
    if image:
        p = ctypes.cast(image, ctypes.POINTER(XImage)).contents.data
        if "%02X%02X%02X" % (p[2], p[1], p[0]) == colour:
            print("%.3f" % time.time())
            break
    time.sleep(0.002)
PY
}

run_one() {
  local spec="$1" mode=full size work display_file xvfb_pid display game_pid time_file
  case "$spec" in
    window:*) mode=window; size="${spec#window:}" ;;
    wayland:*) mode=wayland; size="${spec#wayland:}" ;;
    *) size="$spec" ;;
  esac
  local w="${size%x*}" h="${size#*x}" screen="$size"
  # A window is dragged to its size on a display larger than it; Weston's output lies at the
  # top-left of an X screen a little larger, so the pointer can enter it from outside.
  [ "$mode" = window ] && screen="$(( w > 1880 ? w + 40 : 1920 ))x$(( h > 1160 ? h + 40 : 1200 ))"
  [ "$mode" = wayland ] && screen="$((w + 20))x$((h + 20))"
  work="$(mktemp -d)"
  cp -r "$game_dir"/. "$work"/
  rm -rf "$work/Savegame"
  display_file="$work/display"
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display="$(tr -dc 0-9 <"$display_file")"
    [ -n "$display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$display"
  local env=(SDL_AUDIODRIVER=dummy) args=("${game_args[@]}") weston_pid=""
  if [ "$mode" = wayland ]; then
    command -v weston >/dev/null || { echo "real_game: weston is missing"; exit 1; }
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" weston --backend=x11-backend.so --use-pixman --no-config \
      --idle-time=0 --width="$w" --height="$h" --socket=bench >/dev/null 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do [ -S "$work/runtime/bench" ] && break; sleep 0.05; done
    env+=(XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=bench SDL_VIDEODRIVER=wayland)
  fi
  [ "$mode" = window ] && args=(--window "${args[@]}")
  time_file="$work/time"
  local started
  started="$(date +%s.%N)"
  env "${env[@]}" /usr/bin/time -f "%M" -o "$time_file" "$work/zentrix" "${args[@]}" 2>"$work/stderr" &
  local time_pid=$!
  # The first menu is on the screen when its title's light green (&HC0FFC0) is where the title
  # is drawn. Where that is is asked again every second: a window may move once it is shown.
  local menu_at="" probe="" deadline=$((SECONDS + 30))
  while [ -z "$menu_at" ] && [ "$SECONDS" -lt "$deadline" ]; do
    probe="$(title_point "$mode" "$w" "$h")"
    # shellcheck disable=SC2086
    if [ -n "$probe" ]; then menu_at="$(wait_for_pixel $probe C0FFC0 1)"; else sleep 0.01; fi
  done
  game_pid="$(pgrep -P "$time_pid" zentrix || true)"
  [ -n "$menu_at" ] && [ -n "$game_pid" ] || { echo "real_game: no menu at $spec"; kill "$time_pid" "$xvfb_pid" $weston_pid 2>/dev/null; exit 1; }
  # The game's own CPU time to the first menu: what the launch cost, however busy the machine.
  local launch_cpu; launch_cpu="$(cpu_ticks "$game_pid")"
  if [ "$mode" = window ]; then
    # The play window (the splash's is smaller) to the top-left corner, at the size asked.
    local id play=""
    for id in $(xdotool search --name '^Zentrix$' 2>/dev/null); do
      [ "$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -ge 400 ] && play="$id"
    done
    xdotool windowmove "$play" 0 0 windowsize "$play" "$w" "$h"
    sleep 0.5
  fi
  [ "$mode" = wayland ] && xdotool mousemove $((w + 10)) $((h + 10)) && sleep 0.2
  # Escape on the first menu starts a game; then steer across the playfield for a while.
  xdotool mousemove $((w / 2)) $((h / 2)) key Escape
  sleep 0.5
  local before after t0 t1 x
  before="$(cpu_ticks "$game_pid")"
  t0="$(date +%s.%N)"
  local end; end=$(echo "$t0 + $seconds" | bc)
  x=0
  while [ "$(echo "$(date +%s.%N) < $end" | bc)" = 1 ]; do
    x=$(( (x + 7) % (w / 2) ))
    xdotool mousemove $(( w / 4 + x )) $(( h / 2 ))
    sleep 0.016
  done
  after="$(cpu_ticks "$game_pid")"
  t1="$(date +%s.%N)"
  kill -TERM "$game_pid"
  wait "$time_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null || true
  local rss_kb; rss_kb="$(tail -n1 "$time_file")"
  local what="$size"
  [ "$mode" = window ] && what="$size window"
  [ "$mode" = wayland ] && what="$size Wayland"
  printf '| %s | %.2f s (%.2f s of CPU) | %.1f %% | %.0f MB |\n' "$what" \
    "$(echo "$menu_at - $started" | bc)" "$(echo "$launch_cpu / $ticks_per_second" | bc -l)" \
    "$(echo "100 * ($after - $before) / $ticks_per_second / ($t1 - $t0)" | bc -l)" \
    "$(echo "$rss_kb / 1024" | bc -l)"
  rm -rf "$work"
}

echo "| screen | launch to first menu (its CPU time) | CPU while playing (one core) | peak RSS |"
echo "|---|---|---|---|"
for size in "${sizes[@]}"; do run_one "$size"; done
