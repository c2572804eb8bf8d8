#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine: one static zentrix.exe, the portable zip and the installer.
#
#   scripts/build-windows.sh [--tests] [cmake options...]
#
# Installs what is missing (Debian's MinGW-w64, NSIS, icoutils, the bundled fonts, and Wine when
# the tests are asked for), fetches Debian's sources of SDL2, its add-ons and FreeType through an
# apt configuration of its own and builds them static into a prefix cached outside the tree (keyed
# by their versions and options: scripts/ports/build-libs.sh), builds the art tool for this
# machine, then the game for Windows into build-windows/ (ZENTRIX_WINDOWS_BUILD_DIR). With
# --tests it builds the Windows test programs too (scripts/test-windows.sh runs them under Wine).
# The last lines printed are the paths of what it made.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"

tests=0
if [ "${1:-}" = "--tests" ]; then
  tests=1
  shift
fi
build="${ZENTRIX_WINDOWS_BUILD_DIR:-$root/build-windows}"
jobs="${ZENTRIX_JOBS:-$(nproc)}"

# The build machine's own tools (the art tool is built with them) come from the desktop set-up.
"$root/scripts/setup.sh"
read -ra toolchain_packages <<<"$(ports_toolchain_packages windows)"
needed=("${toolchain_packages[@]}" nsis icoutils fonts-play fonts-liberation2)
if ((tests)); then
  read -ra runner_packages <<<"$(ports_runner_packages windows)"
  needed+=("${runner_packages[@]}" googletest)
fi
ports_need "${needed[@]}"

started=$SECONDS
prefix="$("$root/scripts/ports/build-libs.sh" windows | tail -n1)"
sources="$("$root/scripts/ports/fetch-sources.sh" | tail -n1)"

# The art tool runs here, so it is built for here: a configure of its own with nothing else in it.
host="$build/host"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZENTRIX_BENCH=OFF >/dev/null
cmake --build "$host" --target zentrix_make_assets -j "$jobs"

# -O2, as the Linux build: at CMake's -O3 for Release, GCC 12 warns of a false overlap inside
# libstdc++'s string code (-Wrestrict, GCC bug 105651), which warnings as errors would stop on.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" \
  "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
  "-DCMAKE_PREFIX_PATH=$prefix" "-DZENTRIX_ASSET_TOOL=$host/tools/zentrix_make_assets" \
  "-DZENTRIX_LIBRARY_SOURCES=$sources" -DZENTRIX_WERROR=ON "-DBUILD_TESTING=$([ "$tests" = 1 ] && echo ON || echo OFF)" \
  "-DZENTRIX_BENCH=$([ "$tests" = 1 ] && echo ON || echo OFF)" "$@" >/dev/null
targets=(zentrix zentrix_zip zentrix_installer)
((tests)) && targets=(all zentrix_zip zentrix_installer)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

ports_log "built in $((SECONDS - started)) s"
echo "$build/game/zentrix.exe"
ls "$build"/windows/*.zip "$build"/windows/*-setup.exe
