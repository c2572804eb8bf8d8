#!/usr/bin/env bash
# Fetches and unpacks Debian's sources of SDL2, its three add-ons and FreeType into the cache, through an apt configuration of its own.
#
#   scripts/ports/fetch-sources.sh [--refresh]
#
# The system's apt configuration is only read, never changed: the deb-src list, the package
# lists and the downloads all live under $ZENTRIX_CACHE/apt. Once fetched, the unpacked sources
# are reused without touching the network; --refresh asks the archive again and fetches whatever
# has a newer version (a library build keyed by the versions then rebuilds). The last line
# printed is the folder that holds the unpacked sources and their `versions` list.
set -euo pipefail
# shellcheck source=scripts/ports/lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
refresh=0
case "${1:-}" in
  --refresh) refresh=1 ;;
  "") ;;
  *) ports_die "unknown option: $1" ;;
esac

apt_dir="$ports_cache/apt"
src_dir="$ports_cache/sources"
versions="$src_dir/versions"

# The list holds one "package version folder" line for each package, written once all of them
# are unpacked: its presence says the set is complete.
sources_complete() {
  [ -f "$versions" ] || return 1
  local p dir
  for p in "${packages[@]}"; do
    dir="$(awk -v p="$p" '$1 == p { print $3 }' "$versions")"
    [ -n "$dir" ] && [ -d "$src_dir/$dir" ] || return 1
  done
}

if ((!refresh)) && sources_complete; then
  echo "$src_dir"
  exit 0
fi

ports_need apt dpkg-dev xz-utils debian-archive-keyring
ports_lock "$ports_cache/.sources.lock"
if ((!refresh)) && sources_complete; then
  echo "$src_dir"
  exit 0
fi

mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
  "$apt_dir/downloads" "$src_dir"
# Only the main archive and its updates: the security archive publishes no sources here (404).
cat >"$apt_dir/sources.list.d/zentrix-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
# The downloads run as whoever runs this: apt's own _apt user may not enter a private home.
cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Dir::Cache::pkgcache "";
Dir::Cache::srcpkgcache "";
Acquire::Languages "none";
APT::Sandbox::User "$(id -un)";
CONF
export APT_CONFIG="$apt_dir/apt.conf"

have_lists() { compgen -G "$apt_dir/lists/*_Sources*" >/dev/null; }
update_lists() {
  ports_log "reading the archive's source lists"
  apt-get update -qq
}
if ((refresh)) || ! have_lists; then update_lists; fi

# The newest version apt knows of each package (bookworm-updates wins over bookworm).
newest_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -V | tail -n1
}

tmp_versions="$(mktemp "$src_dir/versions.XXXXXX")"
trap 'rm -f "$tmp_versions"' EXIT
for p in "${packages[@]}"; do
  v="$(newest_version "$p")"
  [ -n "$v" ] || ports_die "the archive's lists name no source package $p"
  dir="${p}_${v}"
  if [ ! -d "$src_dir/$dir" ]; then
    ports_log "fetching $p $v"
    (
      cd "$apt_dir/downloads"
      # With old lists the archive may have dropped this version already: read the lists again
      # once before giving up.
      apt-get source -qq --download-only "$p=$v" ||
        { update_lists && apt-get source -qq --download-only "$p=$v"; }
    )
    dsc="$apt_dir/downloads/${p}_${v#*:}.dsc"
    [ -f "$dsc" ] || ports_die "apt-get source left no $dsc"
    tmp="$(mktemp -d "$src_dir/.unpack.XXXXXX")"
    # apt has checked the files against the signed Release file; --no-check skips a second
    # check of the .dsc's own signature, which needs keys the system may not have.
    dpkg-source --no-check -x "$dsc" "$tmp/src" >/dev/null
    ports_publish "$tmp/src" "$src_dir/$dir"
    # dpkg-source leaves a link to the upstream tarball beside what it unpacked.
    rm -rf "$tmp"
  fi
  echo "$p $v $dir" >>"$tmp_versions"
done
mv "$tmp_versions" "$versions"
trap - EXIT
cat "$versions" >&2
echo "$src_dir"
