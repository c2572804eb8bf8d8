#!/usr/bin/env bash
# The project's standing rules, checked on the sources: the code follows .clang-format, and no
# file outside src/platform includes an SDL header.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
case "${1:-}" in
  format)
    files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench -name '*.cpp' -o -name '*.h')
    # shellcheck disable=SC2086
    clang-format --dry-run -Werror $files
    echo "format: 1 passed, 0 failed"
    ;;
  layers)
    if grep -rlE '#include *[<"](SDL|X11/)' src --include='*.cpp' --include='*.h' | grep -v '^src/platform/'; then
      echo "layers: the files above include SDL or X11 outside src/platform"
      exit 1
    fi
    if grep -rnE '#include *"(platform|widgets|playfield|screens|savegame)/' src/game src/savegame/codec |
        grep -v '"savegame/codec/'; then
      echo "layers: the lines above reach upwards from the game rules or the save codec"
      exit 1
    fi
    echo "layers: 1 passed, 0 failed"
    ;;
  *)
    echo "usage: checks.sh format|layers"
    exit 2
    ;;
esac
