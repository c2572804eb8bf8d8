#!/usr/bin/env bash
# Makes a cached arm64 sysroot of Debian's SDL2, X11, fontconfig, Cairo and test libraries, unpacked from their .debs without installing anything.
#
#   scripts/ports/arm64-sysroot.sh [--refresh]
#
# Why not `dpkg --add-architecture arm64` and the :arm64 -dev packages: Multi-Arch co-installs
# only at identical versions, so arm64 packages newer than the machine's amd64 ones drag an
# upgrade of libc6 and the like with them, and pkgconf:arm64 would replace the host's pkg-config.
# Unpacked into a folder of its own the arm64 tree leaves the system exactly as it was.
#
# apt, with a configuration of its own under $ZENTRIX_CACHE/apt-arm64 (arm64 as the only
# architecture, an empty package status), works out everything the -dev packages need; each .deb
# is fetched with `apt-get download` and unpacked with `dpkg -x`. The sysroot lives in
# $ZENTRIX_CACHE/sysroot/arm64-<key>, keyed by the exact package versions and this script, and is
# reused when present; --refresh reads the archive's lists again first. The last line printed is
# the sysroot. cmake/toolchains/aarch64-linux-gnu.cmake builds against it (ZENTRIX_ARM64_SYSROOT)
# and runs the results with qemu-aarch64 -L <sysroot>.
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/ports/lib.sh
. "$here/lib.sh"

# The braces make bash read the whole script before running any of it: a long build goes on as
# it started even if this file is edited meanwhile.
{
refresh=0
case "${1:-}" in
  --refresh) refresh=1 ;;
  "") ;;
  *) ports_die "unknown option: $1" ;;
esac

# What the game, its tools' configure step and its tests link against on Linux.
wanted=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libx11-dev libxext-dev libcairo2-dev libgtest-dev libgmock-dev libbenchmark-dev)

read -ra toolchain_packages <<<"$(ports_toolchain_packages arm64)"
read -ra runner_packages <<<"$(ports_runner_packages arm64)"
ports_need apt dpkg debian-archive-keyring "${toolchain_packages[@]}" "${runner_packages[@]}"

apt_dir="$ports_cache/apt-arm64"
ports_lock "$apt_dir.lock"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/preferences.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$apt_dir/debs"
: >>"$apt_dir/status"
cat >"$apt_dir/sources.list.d/zentrix-arm64.sources" <<SOURCES
Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
# An apt that believes it runs on an empty arm64 machine: asked to install the -dev packages, it
# names their whole dependency closure.
cat >"$apt_dir/apt.conf" <<CONF
APT::Architecture "arm64";
APT::Architectures { "arm64"; };
APT::Install-Recommends "false";
APT::Sandbox::User "$(id -un)";
Acquire::Languages "none";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "$apt_dir/preferences.d";
Dir::State::Lists "$apt_dir/lists";
Dir::State::status "$apt_dir/status";
Dir::State::extended_states "$apt_dir/extended_states";
Dir::Cache "$apt_dir/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
CONF
export APT_CONFIG="$apt_dir/apt.conf"

if ((refresh)) || ! compgen -G "$apt_dir/lists/*_Packages*" >/dev/null; then
  ports_log "reading the archive's arm64 package lists"
  apt-get update -qq
fi

# "'URI' name_version_arch.deb size hash", one line per package of the closure.
closure="$(apt-get install -qq --print-uris "${wanted[@]}" | grep "^'")" ||
  ports_die "apt could not work out the arm64 packages: $(apt-get install -s "${wanted[@]}" 2>&1 | tail -n5)"
debs="$(awk '{ print $2 }' <<<"$closure" | sort)"
key="$( {
  echo "$debs"
  cat "${BASH_SOURCE[0]}"
} | ports_hash)"
sysroot_root="$ports_cache/sysroot"
sysroot="$sysroot_root/arm64-$key"
[ -d "$sysroot" ] || ports_lock "$sysroot_root/.arm64-$key.lock"
if [ -d "$sysroot" ]; then
  echo "$sysroot"
  exit 0
fi

# apt-get download names files by package and version, with the version's colon escaped.
missing=()
while read -r name version; do
  file="${name}_${version//:/%3a}_"
  compgen -G "$apt_dir/debs/$file*.deb" >/dev/null || missing+=("$name=$version")
done < <(sed -n 's/^\([^_]*\)_\([^_]*\)_.*/\1 \2/p' <<<"$debs" | sed 's/%3a/:/g')
if ((${#missing[@]})); then
  ports_log "downloading ${#missing[@]} arm64 packages"
  (cd "$apt_dir/debs" && apt-get download -qq "${missing[@]}")
fi

tmp="$(mktemp -d "$sysroot_root/.arm64-$key.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
ports_log "unpacking $(wc -l <<<"$debs") packages"
while read -r deb; do
  dpkg -x "$apt_dir/debs/$deb" "$tmp"
done <<<"$debs"
# qemu-aarch64 -L looks for every path in the sysroot first, folders included: the fonts and the
# font configuration the -dev packages bring (DejaVu alone) would hide the machine's own, and a
# program run under the emulator would draw with other faces than the same program built for
# here. They are data, the same for every processor: the machine's are the ones to see.
rm -rf "$tmp/usr/share/fonts" "$tmp/etc/fonts"
echo "$debs" >"$tmp/.zentrix-packages"

# Links that name an absolute path mean a path inside the arm64 machine: made relative, they
# point inside the sysroot instead of at the build machine's own files.
while IFS= read -r -d '' link; do
  target="$(readlink "$link")"
  case "$target" in
    /*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$tmp$target")" "$link" ;;
  esac
done < <(find "$tmp" -type l -print0)

chmod 755 "$tmp"
ports_publish "$tmp" "$sysroot"
trap - EXIT
du -sh "$sysroot" >&2
echo "$sysroot"
exit
}
