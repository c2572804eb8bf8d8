#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; options go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
exec "${ZENTRIX_BUILD_DIR:-$root/build}/game/zentrix" "$@"
