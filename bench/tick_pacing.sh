#!/usr/bin/env bash
# The real loop's tick pacing in a private Xvfb at each screen size given: build/bench/tick_pacing
# of the Linux build, or a Windows build's tick_pacing.exe run under Wine (through that build's
# wine-run.sh) with a fresh Wine server on the display. Prints the program's figures per size.
#   bench/tick_pacing.sh [program] [seconds] [WxH ...]
# Defaults: build/bench/tick_pacing, 20 seconds, 800x600 and 1920x1080.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/bench/tick_pacing}"
seconds="${2:-20}"
shift $(($# > 2 ? 2 : $#)) || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(800x600 1920x1080)
runner=()
case "$program" in
  *.exe)
    wine_run="$(cd "$(dirname "$program")/.." && pwd)/wine-run.sh"
    [ -x "$wine_run" ] || { echo "tick_pacing: no $wine_run beside the Windows build"; exit 1; }
    runner=("$wine_run")
    ;;
esac

for size in "${sizes[@]}"; do
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(tr -dc 0-9 <"$display_file")"
  # A Wine server serves the display its first window opened on: a fresh one for this display.
  ((${#runner[@]})) && "${runner[0]}" --wineserver -k 2>/dev/null || true
  echo "$size: $(SDL_AUDIODRIVER=dummy "${runner[@]}" "$program" "$seconds" | tr '\n' ' ')"
  ((${#runner[@]})) && "${runner[0]}" --wineserver -k 2>/dev/null || true
  kill "$xvfb_pid"
  rm -f "$display_file"
done
