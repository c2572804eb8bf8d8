#!/usr/bin/env bash
# Installs the built game into a fresh prefix, starts it through its launcher from another
# folder under Xvfb, saves a game, and checks that the save lands in the user's data folder.
# Usage: install.sh <build folder> [screenshot folder]
set -euo pipefail

build="$1"
shots="${2:-$(mktemp -d)}"
mkdir -p "$shots"
work="$(mktemp -d)"
prefix="$work/prefix"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"
game_pid=""
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/zentrix lib/zentrix/zentrix "lib/zentrix/&H00001.ini" lib/zentrix/pictures/ship.png \
         share/applications/zentrix.desktop share/icons/hicolor/64x64/apps/zentrix.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done

cd "$work"
SDL_AUDIODRIVER=dummy "$prefix/bin/zentrix" &
game_pid=$!

menu_x=$(( (1024 - 300) / 2 )); menu_y=$(( (768 - 333) / 2 ))
dlg_x=$(( (1024 - 333) / 2 )); dlg_y=$(( (768 - 240) / 2 ))
wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu of the installed game"
click_at $((menu_x + 46)) $((menu_y + 87))      # New game
key Escape
wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu after Escape"
click_at $((menu_x + 46)) $((menu_y + 180))     # save game
wait_pixel $((dlg_x + 20)) $((dlg_y + 20)) c0ffc0 "save dialog"
click_at $((dlg_x + 232 + 14)) $((dlg_y + 220))  # save
sleep 0.5
[ -s "$XDG_DATA_HOME/zentrix/Savegame/Game1.sav" ] || fail "no save in the user's data folder"
[ ! -e "$prefix/lib/zentrix/Savegame" ] || fail "the installed game saved into its own folder"
wait_pixel $((menu_x + 14)) $((menu_y + 20)) c0ffc0 "menu after saving"
click_at $((menu_x + 213)) $((menu_y + 313))    # Quit
for _ in $(seq 40); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$game_pid" 2>/dev/null; then fail "Quit did not end the installed game"; fi
game_pid=""
echo "install: 1 passed, 0 failed"
