#!/usr/bin/env bash
# The command line, run as a player would from a terminal: --help and --version answer without
# a display, a wrong option is named and refused with exit code 2, and with no display to open
# the game says why and exits with 1 at once.
# Usage: cli.sh <game folder> <version>
# The game is the folder's `zentrix`, or $ZENTRIX_GAME_EXE run through $ZENTRIX_GAME_RUNNER (as
# lib.sh's real-window scripts take it). A system that always has a desktop to show the game on
# (Windows) sets ZENTRIX_DISPLAY_CHECKS=0 to leave out what happens without a display.
set -euo pipefail
game="$1/${ZENTRIX_GAME_EXE:-zentrix}"
version="$2"
runner="${ZENTRIX_GAME_RUNNER:-}"
fail() { echo "cli: FAIL: $*"; exit 1; }
out="$(mktemp)"; err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

# Runs the game with no display at all, and nothing that would let it find a desktop session's
# (a Wayland session is found through XDG_RUNTIME_DIR); status in `status`. Giving up is shown by
# the exit status: under `timeout`, a game that ran on would end with 124 instead. A runner
# (Wine) may take a few seconds to start before the game itself does.
no_session=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_SESSION_TYPE)
limit=5
[ -n "$runner" ] && limit=30
run() {
  status=0
  "${no_session[@]}" timeout "$limit" ${runner:+"$runner"} "$game" "$@" >"$out" 2>"$err" || status=$?
  # A Windows program ends its lines with CR LF; the texts are checked without the CR.
  if [ -n "$runner" ]; then sed -i 's/\r$//' "$out" "$err"; fi
}

run --help
[ "$status" = 0 ] || fail "--help exited with $status"
head -n1 "$out" | grep -qx 'Usage: zentrix \[OPTION\]\.\.\.' || fail "--help printed: $(head -n1 "$out")"
for option in --fullscreen --window --scale --mute --help --version; do
  grep -q -- "$option" "$out" || fail "--help does not name $option"
done
[ ! -s "$err" ] || fail "--help wrote to standard error: $(cat "$err")"

run --version
[ "$status" = 0 ] || fail "--version exited with $status"
[ "$(cat "$out")" = "zentrix $version" ] || fail "--version printed '$(cat "$out")'"

for wrong in --bogus "--scale 0" "--scale" "extra"; do
  # shellcheck disable=SC2086
  run $wrong
  [ "$status" = 2 ] || fail "'$wrong' exited with $status, expected 2"
  [ ! -s "$out" ] || fail "'$wrong' wrote to standard output"
  [ "$(wc -l <"$err")" = 2 ] || fail "'$wrong' wrote $(wc -l <"$err") lines: $(cat "$err")"
  head -n1 "$err" | grep -q "^zentrix: " || fail "'$wrong' said: $(head -n1 "$err")"
  tail -n1 "$err" | grep -qx "Try 'zentrix --help' for more information." || fail "'$wrong' gave no hint"
done
grep -q "'--bogus'" <(run --bogus; cat "$err") || fail "the refusal does not name --bogus"

[ "${ZENTRIX_DISPLAY_CHECKS:-1}" = 1 ] || { echo "cli: 1 passed, 0 failed"; exit 0; }

# No display: a clear word and exit code 1, never a game running unseen.
run
[ "$status" = 1 ] || fail "with no display the game exited with $status, expected 1"
grep -q "^zentrix: cannot open a display: " "$err" || fail "with no display it said: $(cat "$err")"

# A display nothing answers on: a local one (unix:, so no network is tried) whose socket no X
# server on this machine has, abstract or in the file system.
unanswered=""
for n in $(seq 4097 4196); do
  grep -q "/tmp/\.X11-unix/X$n\$" /proc/net/unix || { unanswered="unix:$n"; break; }
done
[ -n "$unanswered" ] || fail "every display from :4097 to :4196 has an X server"
status=0
"${no_session[@]}" DISPLAY="$unanswered" timeout 5 "$game" >"$out" 2>"$err" || status=$?
[ "$status" = 1 ] || fail "with an unreachable display the game exited with $status, expected 1"
grep -q "^zentrix: cannot open a display: " "$err" || fail "with an unreachable display it said: $(cat "$err")"
grep -qF "DISPLAY=$unanswered" "$err" || fail "with an unreachable display it did not name it: $(cat "$err")"
echo "cli: 1 passed, 0 failed"
