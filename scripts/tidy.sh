#!/usr/bin/env bash
# The static checks of .clang-tidy over the game's sources and the art generator: any finding
# fails. Uses the compile commands of the build folder, brought up to date first (a build made
# before files moved would name sources that are gone).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZENTRIX_BUILD_DIR:-$root/build}"
ZENTRIX_BUILD_DIR="$build" "$root/scripts/build.sh" >/dev/null
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$root/(src|tools)/.*\.cpp" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -qE "(warning|error):" "$log"; then
  grep -E "(warning|error):" "$log" | sort -u
  echo "tidy: the findings above"
  exit 1
fi
echo "tidy: $(grep -c '^clang-tidy' "$log" || true) files, no findings"
