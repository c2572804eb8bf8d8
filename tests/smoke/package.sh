#!/usr/bin/env bash
# Builds the Debian package through scripts/package.sh, checks its name, control fields and
# contents, has lintian check it, then unpacks it into a temporary root and plays it there under
# Xvfb to the first menu and a save into the user's data folder.
# Usage: package.sh <package build folder> <version> [screenshot folder]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
deb_build="$1"
version="$2"
shots="${3:-$(mktemp -d)}"
mkdir -p "$shots"
fail() { echo "package: FAIL: $*"; exit 1; }

deb="$("$root/scripts/package.sh" "$deb_build" | tail -n 1)"
[ -f "$deb" ] || fail "scripts/package.sh left no package (it printed '$deb')"
arch="$(dpkg --print-architecture)"
[ "$(basename "$deb")" = "zentrix_${version}_$arch.deb" ] ||
  fail "the package is $(basename "$deb"), expected zentrix_${version}_$arch.deb"

# Control fields: the name, version and section, and library dependencies from dpkg-shlibdeps.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zentrix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
for library in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1 libstdc++6; do
  field Depends | grep -q "$library" || fail "Depends lacks $library: $(field Depends)"
done

# Contents: the game, its data, the manual page, the desktop files, icons and documents.
id=io.github.zentrix_game.Zentrix
data=usr/share/games/zentrix
listing="$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's:^\./::')"
expected=(usr/games/zentrix "$data/zentrix.installed" "$data/pictures/ship.png"
          usr/share/man/man6/zentrix.6.gz "usr/share/applications/$id.desktop"
          "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg"
          usr/share/doc/zentrix/copyright usr/share/doc/zentrix/changelog.gz)
for cue in 1 2 3 4 5; do expected+=("$data/&H0000$cue.ini"); done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$listing" || fail "the package has no $f"
done
if grep -E '^usr/(bin|lib)/' <<<"$listing"; then fail "the package installs the above outside its layout"; fi

# lintian: no errors. Its warnings and notes are printed for whoever reads the log.
echo "lintian:"
lintian --fail-on error --display-info "$deb" || fail "lintian finds errors in $(basename "$deb")"

# Unpacked into a temporary root, the game runs from there, finds its data and saves in the
# user's data folder.
work="$(mktemp -d)"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/games/zentrix" | grep -q ", stripped" || fail "the game is not stripped"
game_pid=""
source "$root/tests/smoke/lib.sh"

cd "$work"
SDL_AUDIODRIVER=dummy "$work/root/usr/games/zentrix" &
game_pid=$!
save_first_game "the packaged game" "$XDG_DATA_HOME/zentrix/Savegame/Game1.sav"
[ ! -e "$work/root/$data/Savegame" ] || fail "the packaged game saved into its data folder"
shot package-menu
quit_from_menu "the packaged game"
echo "package: 1 passed, 0 failed"
