#!/usr/bin/env bash
# Builds the game as a web page into build-web/ and prints the site folder's path last.
#
#   scripts/build-web.sh [CMAKE OPTION]...
#
# Installs what is missing (Debian packages), builds SDL2, its add-ons and FreeType for the
# browser into a prefix cached outside the tree (scripts/ports/build-libs.sh: reused while their
# versions and options stay the same), builds the art generator and the browser test's helper
# natively in the desktop build (build/), then the game with Emscripten (build-web/), whose
# site/ folder is the whole page: index.html, the .js, .wasm and .data, an icon and the licences.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"
build="${ZENTRIX_WEB_BUILD_DIR:-$root/build-web}"
# The native helpers come from the desktop build of this tree, configured as scripts/build.sh
# configures it (scripts/test.sh has built most of it already); ZENTRIX_HOST_BUILD_DIR names
# another.
host="${ZENTRIX_HOST_BUILD_DIR:-${ZENTRIX_BUILD_DIR:-$root/build}}"

# The desktop's packages build the native helpers; the page packs Debian's fonts.
"$root/scripts/setup.sh"
ports_need fonts-play fonts-liberation2 python3
src_dir="$("$root/scripts/ports/fetch-sources.sh" | tail -n1)"
prefix="$("$root/scripts/ports/build-libs.sh" web | tail -n1)"
jobs="${ZENTRIX_JOBS:-$(nproc)}"

# What runs on this machine at build and test time: the art generator and the helper.
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTRIX_WERROR=ON >/dev/null
cmake --build "$host" -j "$jobs" --target zentrix_make_assets zentrix_web_helper

# The page. emcmake sets no pkg-config path of its own: without one, pkg-config would find the
# desktop's SDL headers, and the build would fail deep in them.
ports_web_env
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
  emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" \
  "-DZENTRIX_ASSET_TOOL=$host/tools/zentrix_make_assets" \
  "-DZENTRIX_WEB_HELPER=$host/tests/zentrix_web_helper" \
  "-DZENTRIX_WEB_LIBRARY_SOURCES=$src_dir" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
echo "$build/site"
