#!/usr/bin/env bash
# Builds the Debian package through scripts/package.sh, checks its name, control fields and
# contents, has lintian find nothing to report, then unpacks it into a temporary root and plays
# it there under Xvfb, with only the fonts of the font packages it depends on, to the first menu
# (drawn as with every font) and a save into the user's data folder.
# Usage: package.sh [--arch arm64] <package build folder> <version> [screenshot folder]
# With --arch arm64 the package is cross-built for 64-bit ARM and checked the same way up to the
# play: its game must be an aarch64 program, and instead of being played it answers --version
# under qemu-aarch64 from the unpacked root, against the arm64 sysroot's libraries.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
arch="$(dpkg --print-architecture)"
foreign=0
if [ "${1:-}" = --arch ]; then
  [ "$2" = "$arch" ] || foreign=1
  arch="$2"
  shift 2
fi
deb_build="$1"
version="$2"
shots="${3:-$(mktemp -d)}"
mkdir -p "$shots"
fail() { echo "package: FAIL: $*"; exit 1; }

# Nothing is installed in the middle of a test run: what the package needs is scripts/setup.sh's
# to install, before the tests.
for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps dpkg-deb lintian file; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
deb="$(ZENTRIX_NO_SETUP=1 "$root/scripts/package.sh" --arch "$arch" "$deb_build" | tail -n 1)"
[ -f "$deb" ] || fail "scripts/package.sh left no package (it printed '$deb')"
[ "$(basename "$deb")" = "zentrix_${version}_$arch.deb" ] ||
  fail "the package is $(basename "$deb"), expected zentrix_${version}_$arch.deb"

# Control fields: the name, version and section; the library dependencies dpkg-shlibdeps finds,
# and the font packages written in by hand: Play and Liberation, the faces the look is made with.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zentrix ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
# One package name of a field per line, without its version.
names() { field "$1" | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//'; }
for package in libc6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
               libfontconfig1 libstdc++6 libx11-6 libxext6 fonts-play fonts-liberation2; do
  names Depends | grep -qxF "$package" || fail "Depends lacks $package: $(field Depends)"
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

# lintian: nothing to report, down to its notes and pedantic remarks (its word that it should
# not run as root is no finding).
status=0
findings="$(lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb" 2>&1)" ||
  status=$?
findings="$(grep -v '^running with root privileges is not recommended!$' <<<"$findings" || true)"
if [ "$status" != 0 ] || [ -n "$findings" ]; then
  fail "lintian reports on $(basename "$deb") (status $status): $findings"
fi

# A foreign package's game runs on the sysroot's libraries, found in the cache of the user's own
# home (the play below gives the game a home of its own).
if ((foreign)); then
  sysroot="$("$root/scripts/ports/arm64-sysroot.sh" | tail -n1)"
fi

# Unpacked into a temporary root, the game runs from there, finds its data and saves in the
# user's data folder.
work="$(mktemp -d)"
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME"
dpkg-deb -x "$deb" "$work/root"
file "$work/root/usr/games/zentrix" | grep -q ", stripped" || fail "the game is not stripped"
elf="$(file -b "$work/root/usr/games/zentrix")"
case "$arch" in
  amd64) machine="x86-64" ;;
  arm64) machine="ARM aarch64" ;;
  *) fail "no ELF machine name known for $arch" ;;
esac
grep -q "^ELF 64-bit LSB pie executable, $machine," <<<"$elf" || fail "the game is not an $arch program: $elf"
if ((foreign)); then
  trap 'rm -rf "$work"' EXIT
  # The packaged program starts and finds every library it was linked against, on the target's
  # own libraries: the version it prints is the package's.
  answer="$(qemu-aarch64 -L "$sysroot" "$work/root/usr/games/zentrix" --version)" ||
    fail "the packaged game did not run under qemu-aarch64"
  [ "$answer" = "zentrix $version" ] || fail "the packaged game's --version printed '$answer'"
  echo "package ($arch): 1 passed, 0 failed"
  exit 0
fi
game_pid=""
source "$root/tests/smoke/lib.sh"

cd "$work"
# The first menu as the packaged game draws it, the pointer out of the way.
menu_look() {  # name
  xdotool mousemove 0 0
  SDL_AUDIODRIVER=dummy "$work/root/usr/games/zentrix" &
  game_pid=$!
  wait_menu "menu of the packaged game ($1)"
  sleep 0.5
  shot "package-look-$1"
  quit_from_menu "the packaged game ($1)"
}
menu_look all-fonts

# The installed look: on a system that has only the font packages the game depends on, it draws
# as it does here, where the tests see every font the look was made with. fontconfig is pointed
# at those packages' folders alone.
font_packages="$(field Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep '^fonts-' | sort -u)"
[ -n "$font_packages" ] || fail "the package depends on no font package: $(field Depends)"
mkdir -p "$work/fontcache"
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for p in $font_packages; do
    dpkg -L "$p" | grep -E '\.(ttf|otf|pfb|pcf(\.gz)?)$' | xargs -r -n1 dirname
  done | sort -u | sed 's:.*:  <dir>&</dir>:'
  echo "  <cachedir>$work/fontcache</cachedir>"
  echo '</fontconfig>'
} >"$work/fonts.conf"
export FONTCONFIG_FILE="$work/fonts.conf"
echo "fonts of $(echo $font_packages):"
fc-list : family style | sort
menu_look depended-fonts
differ="$(compare -metric AE "$shots/package-look-all-fonts.png" "$shots/package-look-depended-fonts.png" null: 2>&1 || true)"
[ "$differ" = 0 ] ||
  fail "with only the fonts of $(echo $font_packages) the menu differs from the one drawn with every font ($differ pixels)"

SDL_AUDIODRIVER=dummy "$work/root/usr/games/zentrix" &
game_pid=$!
save_first_game "the packaged game" "$XDG_DATA_HOME/zentrix/Savegame/Game1.sav"
[ ! -e "$work/root/$data/Savegame" ] || fail "the packaged game saved into its data folder"
shot package-menu
quit_from_menu "the packaged game"
echo "package: 1 passed, 0 failed"
