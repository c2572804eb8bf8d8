#!/usr/bin/env bash
# Builds the game and its tests for 64-bit ARM Linux on this machine, with Debian's cross compiler against a cached arm64 sysroot.
#
#   scripts/build-arm64.sh [cmake options...]
#
# Installs what is missing (the desktop build's packages, g++-aarch64-linux-gnu, qemu-user),
# unpacks Debian's arm64 SDL2 and the rest into a sysroot cached outside the tree
# (scripts/ports/arm64-sysroot.sh), builds the art tool for this machine (the pictures are drawn
# here, not under the emulator), then the game and its unit and headless tests for arm64 into
# build-arm64/ (ZENTRIX_ARM64_BUILD_DIR). scripts/test-arm64.sh runs the tests under
# qemu-aarch64. The last line printed is the game's path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"

build="${ZENTRIX_ARM64_BUILD_DIR:-$root/build-arm64}"
jobs="${ZENTRIX_JOBS:-$(nproc)}"

"$root/scripts/setup.sh" >&2
started=$SECONDS
sysroot="$("$root/scripts/ports/arm64-sysroot.sh" | tail -n1)"
asset_tool="$(ports_native_asset_tool "$build/host")"

# The tests, not the benchmarks: a benchmark's figures under an emulator say nothing about arm64.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
  "-DZENTRIX_ARM64_SYSROOT=$sysroot" "-DZENTRIX_ASSET_TOOL=$asset_tool" \
  -DZENTRIX_WERROR=ON -DZENTRIX_BENCH=OFF "$@" >&2
cmake --build "$build" -j "$jobs" >&2

ports_log "built in $((SECONDS - started)) s"
file -b "$build/game/zentrix" | cut -d, -f1-2 >&2
echo "$build/game/zentrix"
