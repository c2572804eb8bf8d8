#!/usr/bin/env bash
# Builds the Debian package from a fresh configure in a build folder of its own, with Debian's
# hardening flags, and prints the package's path on the last line of standard output.
# Usage: scripts/package.sh [build folder]    (default: build-deb beside the sources)
# It first installs what is missing through scripts/setup.sh, unless ZENTRIX_NO_SETUP=1 says the
# caller has seen to that (the package's test does: nothing is installed in the middle of a
# test run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${ZENTRIX_NO_SETUP:-}" != 1 ]; then
  "$root/scripts/setup.sh" >&2
fi
build="$(realpath -m "${1:-$root/build-deb}")"
cd "$root"

# Debian's compiler and linker flags with all its hardening (fortify, stack protector,
# read-only relocations bound at start); CMake reads no CPPFLAGS, so the preprocessor's join the
# compilers'.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags="$(dpkg-buildflags --get CPPFLAGS)"
CFLAGS="$(dpkg-buildflags --get CFLAGS) $cppflags"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS

# The game in /usr/games, its data in /usr/share/games/zentrix, no tests or benchmarks; stripped
# the Debian way when CPack installs it.
cmake --fresh -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DZENTRIX_INSTALL_BINDIR=games -DZENTRIX_DEBIAN_DOCS=ON \
  -DCMAKE_STRIP="$root/packaging/debian/strip.sh" -DBUILD_TESTING=OFF -DZENTRIX_BENCH=OFF >&2
cmake --build "$build" -j "$(nproc)" >&2
rm -f "$build"/zentrix_*.deb
(cd "$build" && cpack -G DEB >&2)
deb="$(ls "$build"/zentrix_*.deb)"
echo "$deb"
