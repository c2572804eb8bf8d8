# Shared by the port scripts: the cache's place, installing missing Debian packages, cache keys.
# Sourced, not run; the scripts that source it set -euo pipefail themselves.
# shellcheck shell=bash disable=SC2034

ports_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# Everything fetched or built for the ports lives outside the tree, so a fresh clone or a
# `git clean` never throws away twenty minutes of library builds.
ports_cache="${ZENTRIX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zentrix}"

ports_log() { printf '%s: %s\n' "$(basename "$0")" "$*" >&2; }
ports_die() {
  ports_log "$*"
  exit 1
}

ports_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the named Debian packages that are not installed yet (none of them is needed by the
# desktop build, so scripts/setup.sh leaves them out).
ports_need() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]})) || return 0
  ports_log "installing ${missing[*]}"
  # dpkg's lock may be held by another build on the machine: wait for it rather than fail.
  ports_sudo apt-get update -qq -o DPkg::Lock::Timeout=600
  DEBIAN_FRONTEND=noninteractive ports_sudo apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
}

# The first 16 hex digits of the SHA-256 of standard input: short enough for a folder name,
# long enough that two different inputs never meet in practice.
ports_hash() { sha256sum | cut -c1-16; }

# Moves a finished build from its temporary folder to its final name. Both live in the same
# parent, so the rename is atomic: a half-built folder is never found under the final name.
# If another run finished first, its result is kept and ours dropped.
ports_publish() {
  local tmp="$1" final="$2"
  if ! mv -T "$tmp" "$final" 2>/dev/null; then
    [ -d "$final" ] || ports_die "could not move $tmp to $final"
    rm -rf "$tmp"
  fi
}

# The Debian packages each target's compilers come from: installed when missing, and their
# versions are part of every cache key, so an upgraded compiler rebuilds the libraries.
ports_toolchain_packages() {
  case "$1" in
    web) echo emscripten binaryen clang-14 lld-14 llvm-14 nodejs node-acorn ;;
    windows)
      echo gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
        binutils-mingw-w64-x86-64 mingw-w64-tools
      ;;
    arm64) echo gcc-aarch64-linux-gnu g++-aarch64-linux-gnu ;;
    *) ports_die "unknown target: $1 (web, windows or arm64)" ;;
  esac
}

# What runs the target's programs here: not part of any key, since it changes no build.
ports_runner_packages() {
  case "$1" in
    web) echo nodejs chromium chromium-driver python3-selenium ;;
    windows) echo wine wine64 ;;
    arm64) echo qemu-user ;;
    *) ports_die "unknown target: $1 (web, windows or arm64)" ;;
  esac
}

ports_package_versions() {
  local p
  for p in "$@"; do printf '%s %s\n' "$p" "$(dpkg-query -W -f='${Version}' "$p")"; done
}

# Emscripten with a cache of our own. Debian's cache is prebuilt and frozen; ours starts as a
# copy of it (so nothing is rebuilt at first) but may grow when a build asks for a variant
# Debian did not prebuild. Its folder is named by the emscripten version, so an upgrade seeds a
# fresh one.
ports_web_env() {
  local version dir tmp
  version="$(dpkg-query -W -f='${Version}' emscripten)"
  dir="$ports_cache/emscripten/$version"
  if [ ! -f "$dir/config" ]; then
    ports_log "seeding emscripten's cache from /usr/share/emscripten/cache"
    mkdir -p "$ports_cache/emscripten"
    tmp="$(mktemp -d "$ports_cache/emscripten/.seed.XXXXXX")"
    cp -a /usr/share/emscripten/cache "$tmp/cache"
    sed -e '/^FROZEN_CACHE/d' -e '/^CACHE *=/d' /usr/share/emscripten/.emscripten >"$tmp/config"
    printf "\nCACHE = '%s'\nFROZEN_CACHE = False\n" "$dir/cache" >>"$tmp/config"
    ports_publish "$tmp" "$dir"
  fi
  export EM_CONFIG="$dir/config"
  # Debian's emcc runs whatever python3 comes first in PATH unless told; a python3 of another
  # make (pyenv and the like) lacks nothing today but is not what emscripten was packaged for.
  export EMSDK_PYTHON=/usr/bin/python3
  # emcc's optimiser needs acorn; a node that is not Debian's own does not look where Debian
  # puts it.
  export NODE_PATH=/usr/share/nodejs
}

# Wine quietly, without the .NET and browser installers a new prefix offers, and without its menu
# builder writing desktop entries for what a test installs into the build machine's own menus.
ports_wine_env() {
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
}

# Holds a lock named after what is being made, for as long as the calling script runs: a second
# build of the same prefix on the machine (another checkout sharing the cache) waits for the first
# and then finds its result, instead of doing the same work beside it.
ports_lock() {
  local lock="$1"
  mkdir -p "$(dirname "$lock")"
  exec {ports_lock_fd}>"$lock"
  if ! flock -n "$ports_lock_fd"; then
    ports_log "waiting for another run that is making the same thing ($lock)"
    flock "$ports_lock_fd"
  fi
}

# Builds the art tool (tools/, drawing with Cairo) for this machine in the given folder and
# prints its path. A cross build runs it in place of its own (-DZENTRIX_ASSET_TOOL=...): its
# programs run here only under an emulator, and the pictures must not depend on the target.
ports_native_asset_tool() {
  local dir="$1"
  cmake -S "$ports_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DZENTRIX_BENCH=OFF >&2
  cmake --build "$dir" --target zentrix_make_assets -j "${ZENTRIX_JOBS:-$(nproc)}" >&2
  echo "$dir/tools/zentrix_make_assets"
}

# Prints the library dependencies of an arm64 program (e.g. "libc6 (>= 2.34), libsdl2-2.0-0 (>=
# 2.0.12), ...") as dpkg-shlibdeps finds them, against the packages the sysroot was unpacked
# from rather than this machine's package database, which has no arm64 libraries. The packages
# that provide the program's libraries (found by their shlibs files) are unpacked with their
# control files into a folder of `work`, which dpkg-shlibdeps searches as package build trees.
ports_arm64_shlibdeps() {
  local sysroot="$1" program work="$3" debs="$ports_cache/apt-arm64/debs"
  program="$(realpath "$2")"
  local deb soname name version package args=()
  rm -rf "$work"
  mkdir -p "$work/debian" "$work/packages"
  printf 'Source: zentrix\n\nPackage: zentrix\nArchitecture: arm64\n' >"$work/debian/control"
  # Each shared library a package provides, by soname: its shlibs file says "name version ...",
  # for libname.so.version or libname-version.so.
  while read -r deb; do
    case "$deb" in lib*) ;; *) continue ;; esac
    dpkg-deb -I "$debs/$deb" shlibs 2>/dev/null | while read -r name version _; do
      case "$name" in udeb:) continue ;; esac
      printf '%s.so.%s %s\n%s-%s.so %s\n' "$name" "$version" "$deb" "$name" "$version" "$deb"
    done
  done <"$sysroot/.zentrix-packages" >"$work/sonames"
  for soname in $(aarch64-linux-gnu-readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    deb="$(awk -v s="$soname" '$1 == s { print $2; exit }' "$work/sonames")"
    [ -n "$deb" ] || ports_die "no package of the sysroot provides $soname"
    package="$work/packages/${deb%%_*}"
    [ -d "$package" ] || { dpkg-deb -R "$debs/$deb" "$package" && args+=("-S$package"); }
  done
  for dir in lib usr/lib; do args+=("-l$sysroot/$dir/aarch64-linux-gnu"); done
  # Analysed where the package's tree would hold it, as dpkg-shlibdeps expects.
  mkdir -p "$work/debian/zentrix/DEBIAN" "$work/debian/zentrix/usr/games"
  cp "$program" "$work/debian/zentrix/usr/games/"
  (cd "$work" && DEB_HOST_ARCH=arm64 dpkg-shlibdeps -O "${args[@]}" "debian/zentrix/usr/games/$(basename "$program")") |
    sed -n 's/^shlibs:Depends=//p'
}
