#!/usr/bin/env bash
# The real game under Xvfb, as a player starts it: time from launch to the first menu on screen,
# the share of one core it takes while playing (the mouse steering all the while), and its peak
# resident memory, at each screen size given.
#   bench/real_game.sh [game folder] [play seconds] [WxH ...]
# Defaults: build/game, 3 seconds, 800x600 and 1920x1080. Extra arguments after the sizes are
# passed to the game (e.g. --scale 1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game_dir="${1:-$root/build/game}"
seconds="${2:-3}"
shift $(( $# > 2 ? 2 : $# )) || true
sizes=()
while [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+x[0-9]+$ ]]; do sizes+=("$1"); shift; done
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1920x1080)
game_args=("$@")
for tool in Xvfb xdotool import convert /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "real_game: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
ticks_per_second="$(getconf CLK_TCK)"

# The game's CPU time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

run_one() {
  local size="$1" work display_file xvfb_pid display game_pid time_file
  work="$(mktemp -d)"
  cp -r "$game_dir"/. "$work"/
  rm -rf "$work/Savegame"
  display_file="$work/display"
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    display="$(tr -dc 0-9 <"$display_file")"
    [ -n "$display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$display"
  time_file="$work/time"
  local started
  started="$(date +%s.%N)"
  SDL_AUDIODRIVER=dummy /usr/bin/time -f "%M" -o "$time_file" "$work/zentrix" "${game_args[@]}" &
  local time_pid=$!
  # The menu's light green (&HC0FFC0) anywhere on the screen is the first menu shown.
  local menu_at=""
  for _ in $(seq 400); do
    import -window root "$work/shot.png" 2>/dev/null || true
    if [ "$(convert "$work/shot.png" -fill black +opaque '#C0FFC0' -format '%[fx:maxima.g>0?1:0]' info: 2>/dev/null)" = 1 ]; then
      menu_at="$(date +%s.%N)"
      break
    fi
  done
  game_pid="$(pgrep -P "$time_pid" zentrix || true)"
  [ -n "$menu_at" ] && [ -n "$game_pid" ] || { echo "real_game: no menu at $size"; kill "$time_pid" "$xvfb_pid" 2>/dev/null; exit 1; }
  # Escape on the first menu starts a game; then steer across the playfield for a while.
  xdotool key Escape
  sleep 0.5
  local w="${size%x*}" h="${size#*x}" before after t0 t1 x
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
  kill "$xvfb_pid" 2>/dev/null || true
  local rss_kb; rss_kb="$(tail -n1 "$time_file")"
  printf '| %s | %.2f s | %.1f %% | %.0f MB |\n' "$size" \
    "$(echo "$menu_at - $started" | bc)" \
    "$(echo "100 * ($after - $before) / $ticks_per_second / ($t1 - $t0)" | bc -l)" \
    "$(echo "$rss_kb / 1024" | bc -l)"
  rm -rf "$work"
}

echo "| screen | launch to first menu | CPU while playing (one core) | peak RSS |"
echo "|---|---|---|---|"
for size in "${sizes[@]}"; do run_one "$size"; done
