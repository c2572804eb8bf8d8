#!/usr/bin/env bash
# The project's standing rules, checked on the sources: the code follows .clang-format, no file
# outside src/platform includes an SDL header, and the folders of src/ include one another only
# in the directions the layers allow.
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
    # Each folder of src/ and the folders it may include from: the layers point one way, from the
    # start routine down to the platform and the rules. Anything else is an arrow the wrong way.
    declare -A allowed=(
      [game]=""
      [os]=""
      [savegame/codec]="game os"
      [platform]="os"
      [widgets]="platform game"
      [playfield]="widgets platform game"
      [screens]="playfield widgets platform game"
      [savegame]="savegame/codec widgets platform game"
      [start]="screens savegame playfield widgets platform game"
      [.]="start screens platform"
    )
    folder_of() {  # a path below src/ -> its layer
      case "$1" in
        savegame/codec/*) echo "savegame/codec" ;;
        */*) echo "${1%%/*}" ;;
        *) echo "." ;;
      esac
    }
    bad=0
    while IFS= read -r file; do
      from="$(folder_of "${file#src/}")"
      if [ -z "${allowed[$from]+set}" ]; then
        echo "layers: $file is in a folder the table does not know ($from)"
        bad=1
        continue
      fi
      while IFS= read -r included; do
        to="$(folder_of "$included")"
        [ "$to" = "." ] && continue
        [ "$to" = "$from" ] && continue
        case " ${allowed[$from]} " in
          *" $to "*) ;;
          *)
            echo "layers: $file includes \"$included\": $from may not reach $to"
            bad=1
            ;;
        esac
      done < <(sed -nE 's/^#include *"([^"]+\/[^"]+)".*/\1/p' "$file")
    done < <(find src -name '*.cpp' -o -name '*.h' | sort)
    [ "$bad" = 0 ] || exit 1
    echo "layers: 1 passed, 0 failed"
    ;;
  *)
    echo "usage: checks.sh format|layers"
    exit 2
    ;;
esac
