#!/usr/bin/env bash
# Installs the built game into a fresh prefix, starts it through a link from another folder
# under Xvfb, saves a game, and checks that the save lands in the user's data folder.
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
id=io.github.zentrix_game.Zentrix
data=share/games/zentrix
expected=(bin/zentrix "$data/zentrix.installed" "$data/pictures/ship.png" "$data/pictures/splash.png"
          share/man/man6/zentrix.6.gz "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$id.svg" share/doc/zentrix/LICENSE)
for cue in 1 2 3 4 5; do expected+=("$data/&H0000$cue.ini"); done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "the install has no $f"
done
# The executable itself is on the path, not a script in front of it.
head -c 4 "$prefix/bin/zentrix" | grep -q "ELF" || fail "bin/zentrix is not the game's executable"
[ ! -e "$prefix/lib/zentrix" ] || fail "the install still has lib/zentrix"

# Through a link, as a player's own bin folder might hold it: the game finds its data from the
# folder of the real executable.
mkdir -p "$work/elsewhere"
ln -s "$prefix/bin/zentrix" "$work/elsewhere/zentrix"
cd "$work"
SDL_AUDIODRIVER=dummy "$work/elsewhere/zentrix" &
game_pid=$!

save_first_game "the installed game" "$XDG_DATA_HOME/zentrix/Savegame/Game1.sav"
[ ! -e "$prefix/$data/Savegame" ] || fail "the installed game saved into its data folder"
quit_from_menu "the installed game"
echo "install: 1 passed, 0 failed"
