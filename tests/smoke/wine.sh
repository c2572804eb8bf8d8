#!/usr/bin/env bash
# Runs one of the real-window scripts against the Windows build's zentrix.exe under Wine in the
# script's own Xvfb: the same script, with the game started through the build's Wine runner.
# Usage: wine.sh <wine runner> <script> <the script's arguments...>
set -euo pipefail
runner="$1"
script="$2"
shift 2
export ZENTRIX_GAME_RUNNER="$runner" ZENTRIX_GAME_EXE=zentrix.exe ZENTRIX_DISPLAY_CHECKS=0
# A Wine server keeps the X display its first window opened on for as long as it runs: one left
# from another test would draw on a display that is gone. Each script gets a fresh one, and none
# outlives it.
"$runner" --wineserver -k 2>/dev/null || true
status=0
bash "$script" "$@" || status=$?
"$runner" --wineserver -k 2>/dev/null || true
exit "$status"
