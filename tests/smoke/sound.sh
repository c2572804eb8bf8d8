#!/usr/bin/env bash
# --mute silences the game. SDL's disk audio driver writes what the game mixes to a file: a game
# that fires records its shot's cue there, and the same game started with --mute records nothing
# but silence (or opens no sound at all, and writes no file).
# Usage: sound.sh <game folder> <write_test_save> [screenshot folder]
set -euo pipefail
shots="${3:-}"
screen_size=1024x768
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
copy_game "$1"
# A saved game whose one alien is far above the playfield: shots fly, nothing else happens.
"$2" "$work/Savegame" quiet || fail "no saved game to start from"

# Whether a recording holds a sample that is not silence.
sounding() { [ -s "$1" ] && [ "$(tr -d '\0' <"$1" | head -c 1 | wc -c)" -gt 0 ]; }

# Loads the game and fires three shots.
play_and_fire() {  # what
  load_first_game "$1"
  xdotool mousemove "$(at_x 400)" "$(at_y 300)"
  for _ in 1 2 3; do xdotool click 1; sleep 0.2; done
}

quit_from_play() {  # what
  key Escape
  wait_menu "menu of $1"
  quit_from_menu "$1"
}

recording="$work/with-sound.raw"
started="$(date +%s)"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording" "$work/zentrix" &
game_pid=$!
play_and_fire "the game with sound"
heard=""
for _ in $(seq 60); do
  expect_game_running "the shots to be heard"
  sounding "$recording" && heard=1 && break
  sleep 0.25
done
[ -n "$heard" ] || fail "the game with sound recorded only silence after three shots"
took=$(( $(date +%s) - started ))
quit_from_play "the game with sound"

# The same with --mute, given as long as the shots took to be heard and a little more.
recording="$work/muted.raw"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$recording" "$work/zentrix" --mute &
game_pid=$!
play_and_fire "the muted game"
sleep $((took + 1))
quit_from_play "the muted game"
if sounding "$recording"; then fail "the game recorded sound with --mute"; fi
echo "sound: 1 passed, 0 failed"
