#!/usr/bin/env bash
# Makes, once, the private Wine prefix that Windows builds are tested in, and prints its path.
#
#   scripts/ports/wine-prefix.sh
#   export WINEPREFIX="$(scripts/ports/wine-prefix.sh | tail -n1)"
#
# The prefix is $ZENTRIX_CACHE/wine/wine-<version>-<key>, keyed by this script and the Wine
# environment of lib.sh's ports_wine_env. It is made with `wineboot -i` in a temporary folder and
# renamed when complete, so a half-made prefix is never used. Run programs in it with that same
# environment (source lib.sh and call ports_wine_env, or set it by hand):
# WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64.
# docs/ports.md says how to keep a wineserver warm between runs.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/ports/lib.sh
. "$here/lib.sh"

read -ra runner_packages <<<"$(ports_runner_packages windows)"
ports_need "${runner_packages[@]}"
ports_wine_env

version="$(dpkg-query -W -f='${Version}' wine64)"
key="$( {
  cat "${BASH_SOURCE[0]}"
  declare -f ports_wine_env
} | ports_hash)"
wine_root="$ports_cache/wine"
prefix="$wine_root/wine-${version//[^A-Za-z0-9.+-]/_}-$key"
[ -f "$prefix/system.reg" ] || ports_lock "$wine_root/.$(basename "$prefix").lock"
if [ -f "$prefix/system.reg" ]; then
  echo "$prefix"
  exit 0
fi

tmp="$(mktemp -d "$wine_root/.prefix.XXXXXX")"
trap 'WINEPREFIX="$tmp" wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
ports_log "making a Wine prefix (wine64 $version)"
# No display: nothing wineboot might show should land on whatever X server happens to be set.
# wineboot returns once the prefix is made; the wineserver it started then writes the registry
# out and exits (-w waits for that), so the folder is complete before it is renamed.
(
  unset DISPLAY WAYLAND_DISPLAY
  export WINEPREFIX="$tmp"
  wineboot -i >/dev/null 2>&1
  wineserver -w
)
[ -f "$tmp/system.reg" ] || ports_die "wineboot made no prefix in $tmp"
ports_publish "$tmp" "$prefix"
trap - EXIT
du -sh "$prefix" >&2
echo "$prefix"
