#!/usr/bin/env bash
# Builds the game and its tests for arm64 (scripts/build-arm64.sh), runs the unit and headless suite, soak included, under qemu-aarch64 through ctest, then builds and checks the arm64 .deb.
#
#   scripts/test-arm64.sh [ctest options...]
#
# ctest runs each test program through the toolchain's emulator (qemu-aarch64 -L <sysroot>), on
# SDL's dummy video and audio drivers as on the desktop. The real-window scripts and the sources'
# checks belong to the native suite (scripts/test.sh) and are not in this build. The package is
# checked by the native suite's own package test, given --arch arm64 (tests/smoke/package.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZENTRIX_ARM64_BUILD_DIR:-$root/build-arm64}"
"$root/scripts/build-arm64.sh" >/dev/null
cd "$build"
ctest --output-on-failure -j "${ZENTRIX_JOBS:-$(nproc)}" "$@"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
bash "$root/tests/smoke/package.sh" --arch arm64 "$build/deb" "$version" | tail -n1
