#!/usr/bin/env bash
# Builds the game for Windows with its tests and runs the whole Windows suite under Wine: the
# unit and headless tests and the soak (each .exe through the build's Wine runner, as ctest's
# emulator), the real-window scripts against zentrix.exe in Xvfb, the command line, the portable
# zip and the silent installer; then scripts/tidy.sh --windows.
#
#   scripts/test-windows.sh [ctest options...]
#
# The build is scripts/build-windows.sh --tests (libraries and Wine prefix cached outside the
# tree); the build folder is build-windows/ (ZENTRIX_WINDOWS_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZENTRIX_WINDOWS_BUILD_DIR:-$root/build-windows}"
started=$SECONDS
"$root/scripts/build-windows.sh" --tests
built=$SECONDS
cd "$build"
status=0
ctest --output-on-failure -j "$(nproc)" "$@" || status=$?
./wine-run.sh --wineserver -k 2>/dev/null || true
tested=$SECONDS
# The checks of .clang-tidy over the Windows folders, with clang reading MinGW-w64's headers.
"$root/scripts/tidy.sh" --windows || status=1
echo "test-windows: built in $((built - started)) s, tested in $((tested - built)) s," \
  "tidy in $((SECONDS - tested)) s"
exit "$status"
