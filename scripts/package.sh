#!/usr/bin/env bash
# Builds the Debian package from a fresh configure in a build folder of its own, with Debian's
# hardening flags, and prints the package's path on the last line of standard output.
# Usage: scripts/package.sh [--arch arm64] [build folder]
#   (default: build-deb beside the sources, build-deb-arm64 for arm64)
# --arch arm64 cross-builds the package for 64-bit ARM Linux against the arm64 sysroot of
# scripts/ports/arm64-sysroot.sh, with the art tool built for this machine.
# It first installs what is missing through scripts/setup.sh, unless ZENTRIX_NO_SETUP=1 says the
# caller has seen to that (the package's test does: nothing is installed in the middle of a
# test run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${ZENTRIX_NO_SETUP:-}" != 1 ]; then
  "$root/scripts/setup.sh" >&2
fi
arch="$(dpkg --print-architecture)"
if [ "${1:-}" = --arch ]; then
  arch="${2:?--arch needs an architecture}"
  shift 2
fi
native="$(dpkg --print-architecture)"
case "$arch" in
  "$native") build="$(realpath -m "${1:-$root/build-deb}")" ;;
  arm64) build="$(realpath -m "${1:-$root/build-deb-arm64}")" ;;
  *) echo "package.sh: cannot build for $arch (only $native and arm64)" >&2; exit 2 ;;
esac
cd "$root"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"

# Debian's compiler and linker flags with all its hardening (fortify, stack protector,
# read-only relocations bound at start); CMake reads no CPPFLAGS, so the preprocessor's join the
# compilers'.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_HOST_ARCH="$arch"
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

# The game in /usr/games, its data in /usr/share/games/zentrix, no tests or benchmarks; stripped
# the Debian way when CPack installs it.
options=()
if [ "$arch" = arm64 ]; then
  sysroot="$("$root/scripts/ports/arm64-sysroot.sh" | tail -n1)"
  options+=("-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchains/aarch64-linux-gnu.cmake"
    "-DZENTRIX_ARM64_SYSROOT=$sysroot" "-DZENTRIX_ASSET_TOOL=$(ports_native_asset_tool "$build/host")")
  export ZENTRIX_STRIP=aarch64-linux-gnu-strip
fi
cmake --fresh -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DZENTRIX_INSTALL_BINDIR=games -DZENTRIX_DEBIAN_DOCS=ON \
  -DCMAKE_STRIP="$root/packaging/debian/strip.sh" -DBUILD_TESTING=OFF -DZENTRIX_BENCH=OFF \
  "${options[@]}" >&2
cmake --build "$build" -j "$(nproc)" >&2
if [ "$arch" = arm64 ]; then
  # CPack's dpkg-shlibdeps asks the machine's own package database, which has no arm64
  # libraries: the dependencies are worked out here from the sysroot's packages instead.
  depends="$(ports_arm64_shlibdeps "$sysroot" "$build/game/zentrix" "$build/shlibdeps")"
  cmake "-DZENTRIX_DEB_LIBRARY_DEPENDS=$depends" "$build" >&2
fi
rm -f "$build"/zentrix_*.deb
(cd "$build" && cpack -G DEB >&2)
deb="$(ls "$build"/zentrix_*.deb)"
echo "$deb"
