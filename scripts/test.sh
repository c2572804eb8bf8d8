#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test through ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZENTRIX_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DZENTRIX_WERROR=ON
cd "$build"
ctest --output-on-failure -j "$(nproc)"
