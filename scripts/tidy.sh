#!/usr/bin/env bash
# The static checks of .clang-tidy over the game's sources and the art generator: any finding
# fails. Uses the compile commands of a build folder, brought up to date first (a build made
# before files moved would name sources that are gone).
#
#   scripts/tidy.sh              the Linux build's sources
#   scripts/tidy.sh --windows    the Windows folders (src/os/win32, src/platform/win32), with the
#                                compile commands of build-windows/ (scripts/build-windows.sh) and
#                                clang reading MinGW-w64's headers as a Windows target
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
if [ "${1:-}" = "--windows" ]; then
  build="${ZENTRIX_WINDOWS_BUILD_DIR:-$root/build-windows}"
  [ -f "$build/compile_commands.json" ] || "$root/scripts/build-windows.sh" >/dev/null
  # The compile commands name GCC's MinGW driver; clang takes the target and the C++ library's
  # headers from these (GCC's own intrinsics headers are not clang's, so not those).
  gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
  extra=(--target=x86_64-w64-mingw32 "-isystem$gcc_dir/include/c++"
    "-isystem$gcc_dir/include/c++/x86_64-w64-mingw32" "-isystem$gcc_dir/include/c++/backward"
    -isystem/usr/share/mingw-w64/include)
  args=()
  for a in "${extra[@]}"; do args+=("-extra-arg=$a"); done
  run-clang-tidy -p "$build" -quiet -j "$(nproc)" "${args[@]}" "$root/src/(os|platform)/win32/.*\.cpp" \
    >"$log" 2>&1 || status=$?
else
  build="${ZENTRIX_BUILD_DIR:-$root/build}"
  ZENTRIX_BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null
  run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$root/(src|tools)/.*\.cpp" >"$log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ] || grep -qE "(warning|error):" "$log"; then
  grep -E "(warning|error):" "$log" | sort -u
  echo "tidy: the findings above"
  exit 1
fi
echo "tidy: $(grep -c '^clang-tidy' "$log" || true) files, no findings"
