#!/usr/bin/env bash
# Proves a port's toolchain and libraries: builds tests/ports/ports_check.cpp for windows, arm64 or web and runs it under wine, qemu-aarch64 or headless Chromium.
#
#   tests/ports/check.sh windows|arm64|web
#
# Fetches and builds whatever the target needs on the way (cached, see docs/ports.md). The build
# folder is a temporary one, removed afterwards. Prints ctest's summary and the check's own
# "N passed, N failed" line; exits non-zero when anything failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"

target="${1:-}"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
ports_need cmake ninja-build pkg-config fonts-dejavu-core
read -ra runner_packages <<<"$(ports_runner_packages "${target:-none}")"
ports_need "${runner_packages[@]}"

build="$(mktemp -d "${TMPDIR:-/tmp}/zentrix-ports-check.XXXXXX")"
trap 'rm -rf "$build"' EXIT
args=(-S "$root/tests/ports" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DPORTS_CHECK_FONT=$font")

case "$target" in
  windows)
    prefix="$("$root/scripts/ports/build-libs.sh" windows | tail -n1)"
    WINEPREFIX="$("$root/scripts/ports/wine-prefix.sh" | tail -n1)"
    export WINEPREFIX
    ports_wine_env
    cmake "${args[@]}" "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
      "-DCMAKE_PREFIX_PATH=$prefix"
    ;;
  arm64)
    sysroot="$("$root/scripts/ports/arm64-sysroot.sh" | tail -n1)"
    cmake "${args[@]}" "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/aarch64-linux-gnu.cmake" \
      "-DZENTRIX_ARM64_SYSROOT=$sysroot"
    ;;
  web)
    prefix="$("$root/scripts/ports/build-libs.sh" web | tail -n1)"
    ports_web_env
    # emcmake sets no pkg-config path: without this, the desktop's own SDL would be found.
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" emcmake cmake "${args[@]}" \
      "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix"
    ;;
  *) ports_die "usage: $0 windows|arm64|web" ;;
esac
cmake --build "$build"
file "$build"/ports_check* | sed "s|$build/||"
(cd "$build" && ctest --output-on-failure -V | grep -E '^[0-9]+: |tests passed|tests failed' | cut -c1-300)
