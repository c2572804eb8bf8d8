#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_image, SDL2_ttf and SDL2_mixer as static libraries for the browser or for Windows, into a cached prefix.
#
#   scripts/ports/build-libs.sh web|windows
#
# The prefix is $ZENTRIX_CACHE/prefix/<target>-<key>, where the key is a hash of everything that
# changes its contents: the source versions, the options below, the toolchain's package versions,
# CMake's version, and this script and the toolchain file themselves. A prefix found under
# its key is reused as it is. A build runs in a temporary folder that is renamed to the key only
# when all five libraries are in, so an interrupted build is never taken for a finished one.
# The last line printed is the prefix.
#
# (The option arrays are read by name, through namerefs, which shellcheck does not follow.)
# shellcheck disable=SC2034
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=scripts/ports/lib.sh
. "$here/lib.sh"

# The braces make bash read the whole script before running any of it: a long build goes on as
# it started even if this file is edited meanwhile.
{
target="${1:-}"
case "$target" in
  web | windows) ;;
  *) ports_die "usage: $0 web|windows" ;;
esac

read -ra toolchain_packages <<<"$(ports_toolchain_packages "$target")"
ports_need cmake ninja-build pkg-config "${toolchain_packages[@]}"
src_dir="$("$here/fetch-sources.sh" | tail -n1)"

# --- What each library is built with -------------------------------------------------------
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
sdl2=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
# FreeType reads the fonts as they are: no compressed, PNG-bitmap or shaped fonts, so none of
# its optional libraries is needed (Debian's tarball drops their bundled copies anyway).
freetype=(-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON
  -DFT_DISABLE_BROTLI=ON)
# PNG through stb_image (and saving through its bundled miniz), plus BMP: the game reads and
# writes nothing else, and libpng and zlib stay out.
sdl2_image=(-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON)
for f in AVIF GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  sdl2_image+=("-DSDL2IMAGE_$f=OFF")
done
sdl2_ttf=(-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF)
# The cues are WAV files; no music formats.
sdl2_mixer=(-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MIDI=OFF
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=)
# name, source package, options: in build order, each finding the ones before it.
libraries=(
  "SDL2 libsdl2 sdl2"
  "freetype freetype freetype"
  "SDL2_image libsdl2-image sdl2_image"
  "SDL2_ttf libsdl2-ttf sdl2_ttf"
  "SDL2_mixer libsdl2-mixer sdl2_mixer"
)

toolchain_file=""
case "$target" in
  windows)
    toolchain_file="$ports_root/cmake/toolchains/mingw-w64-x86_64.cmake"
    configure=(cmake "-DCMAKE_TOOLCHAIN_FILE=$toolchain_file")
    ;;
  web)
    ports_web_env
    configure=(emcmake cmake)
    ;;
esac

# --- The key ------------------------------------------------------------------------------
key_inputs() {
  echo "target $target"
  ports_package_versions "${toolchain_packages[@]}"
  cmake --version | head -n1
  cat "$src_dir/versions"
  local lib
  for lib in common sdl2 freetype sdl2_image sdl2_ttf sdl2_mixer; do
    declare -n opts="$lib"
    echo "$lib ${opts[*]}"
  done
  cat "${BASH_SOURCE[0]}" ${toolchain_file:+"$toolchain_file"}
  [ "$target" != web ] || declare -f ports_web_env
}
key="$(key_inputs | ports_hash)"
prefix_root="$ports_cache/prefix"
prefix="$prefix_root/$target-$key"
if [ ! -d "$prefix" ]; then
  ports_lock "$prefix_root/.$target-$key.lock"
fi
if [ -d "$prefix" ]; then
  echo "$prefix"
  exit 0
fi

# --- The build ----------------------------------------------------------------------------
tmp="$(mktemp -d "$prefix_root/.build-$target-$key.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
# Configured for the final prefix and installed under a staging folder: the paths written into
# the installed files are the final ones, and the final name appears only once all is done.
stage="$tmp/stage$prefix"
mkdir -p "$stage" "$tmp/logs"
key_inputs >"$tmp/key-inputs.txt"

export PKG_CONFIG_LIBDIR="$stage/lib/pkgconfig" PKG_CONFIG_PATH=""
jobs="${ZENTRIX_JOBS:-$(nproc)}"
started=$SECONDS
for entry in "${libraries[@]}"; do
  read -r name package opts_name <<<"$entry"
  declare -n opts="$opts_name"
  dir="$(awk -v p="$package" '$1 == p { print $3 }' "$src_dir/versions")"
  log="$tmp/logs/$name.log"
  ports_log "building $name for $target ($dir)"
  t0=$SECONDS
  if ! {
    "${configure[@]}" -S "$src_dir/$dir" -B "$tmp/build/$name" "${common[@]}" "${opts[@]}" \
      "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$stage" "-DCMAKE_FIND_ROOT_PATH=$stage" &&
      cmake --build "$tmp/build/$name" -j "$jobs" &&
      DESTDIR="$tmp/stage" cmake --install "$tmp/build/$name"
  } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    cp "$log" "$prefix_root/failed-$target-$name.log"
    ports_die "building $name failed; its whole log is $prefix_root/failed-$target-$name.log"
  fi
  echo "$name $((SECONDS - t0))s" >>"$tmp/logs/times.txt"
done

# SDL2_image's package configuration asks for libpng whenever PNG is on, even when stb_image
# decodes it; a consumer would need a libpng it never links.
sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$stage/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

# The add-ons' static builds install no .pc file. Ours require what each archive needs, so a plain
# `pkg-config --libs` links a static program. For the browser the archive is named by its path,
# so that emcc does not take -lSDL2_mixer for its own port (which it would download); GNU ld wants
# -l, since CMake puts a bare path given by pkg-config before the program's own objects.
write_pc() {
  local name="$1" description="$2" requires="$3" header="$4" version libs="-L\${libdir} -l$1"
  [ "$target" != web ] || libs="\${libdir}/lib$name.a"
  version="$(sed -n 's/^#define SDL_[A-Z]*_\(MAJOR_VERSION\|MINOR_VERSION\|PATCHLEVEL\) *\([0-9]*\).*/\2/p' \
    "$stage/include/SDL2/$header" | paste -sd.)"
  [[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || ports_die "no version found in $header"
  cat >"$stage/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $description (static, built by scripts/ports/build-libs.sh)
Version: $version
Requires: $requires
Libs: $libs
Cflags: -I\${includedir}/SDL2
PC
}
write_pc SDL2_image "image loading for SDL2: PNG and BMP" "sdl2" SDL_image.h
write_pc SDL2_ttf "TrueType fonts for SDL2" "sdl2 freetype2" SDL_ttf.h
write_pc SDL2_mixer "sound mixing for SDL2: WAV" "sdl2" SDL_mixer.h

if [ "$target" = web ]; then
  # SDL's audio and timer code calls two of emscripten's JavaScript helpers that only its own
  # port asks the linker to keep. The names go through a file: a "$" on a command line does not
  # survive CMake and ninja. Every program that links SDL2 through sdl2.pc gets them.
  # shellcheck disable=SC2016
  printf '%s\n' '$autoResumeAudioContext' '$dynCall' >"$stage/lib/sdl2-library-funcs.txt"
  # shellcheck disable=SC2016
  sed -i 's|^Libs: .*|& -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${libdir}/sdl2-library-funcs.txt|' \
    "$stage/lib/pkgconfig/sdl2.pc"
fi

# Nothing installed may point into the staging folder.
if grep -rlI --exclude-dir=logs "$tmp" "$stage" >"$tmp/stale.txt"; then
  cat "$tmp/stale.txt" >&2
  ports_die "installed files name the staging folder"
fi

mkdir -p "$stage/share/zentrix-ports"
mv "$tmp/logs" "$stage/share/zentrix-ports/logs"
mv "$tmp/key-inputs.txt" "$stage/share/zentrix-ports/key-inputs.txt"
echo "total $((SECONDS - started))s" >>"$stage/share/zentrix-ports/logs/times.txt"
ports_publish "$stage" "$prefix"
rm -rf "$tmp"
trap - EXIT
cat "$prefix/share/zentrix-ports/logs/times.txt" >&2
echo "$prefix"
exit
}
