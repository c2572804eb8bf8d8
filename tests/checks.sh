#!/usr/bin/env bash
# The project's standing rules, checked on the sources: the code follows .clang-format, no file
# outside src/platform includes an SDL header, the folders of src/ include one another only in the
# directions the layers allow, and what differs between systems stays in the per-platform folders.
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
    # A per-platform folder (src/platform/linux, src/os/posix, ...) belongs to its layer, and only
    # its own files may include from it: the shared files build for every platform.
    platform_folder_of() {  # a path below src/ -> its per-platform folder, or nothing
      case "$1" in
        platform/*/* | os/*/*)
          local rest="${1#*/}"
          echo "${1%%/*}/${rest%%/*}"
          ;;
      esac
    }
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
        owner="$(platform_folder_of "$included")"
        if [ -n "$owner" ] && [ "$owner" != "$(platform_folder_of "${file#src/}")" ]; then
          echo "layers: $file includes \"$included\": only src/$owner itself may"
          bad=1
        fi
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
  portable)
    # Outside the per-platform folders the code builds for every platform from the same text: no
    # #if on a system or a processor, no header only some systems have, no std::bit_cast (the
    # browser build's C++ library lacks it; game/BitCast.h stands in).
    shared() { grep -v -E '^src/(platform|os)/[^/]+/'; }
    bad=0
    macros='_WIN32|_WIN64|__WIN32__|__MINGW32__|__MINGW64__|_MSC_VER|__CYGWIN__|__EMSCRIPTEN__|__wasm__|__wasm32__|__linux__|__linux|__unix__|__unix|__APPLE__|__FreeBSD__|__x86_64__|__amd64__|__i386__|_M_X64|_M_AMD64|_M_IX86|_M_ARM64|__aarch64__|__arm__|__AVX2__|__AVX__|__SSE2__|__ARM_NEON'
    if hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b.*\b($macros)\b" src \
        --include='*.cpp' --include='*.h' | shared) && [ -n "$hits" ]; then
      echo "$hits"
      echo "portable: the lines above ask which system or processor it is outside a per-platform folder"
      bad=1
    fi
    headers='X11/|fontconfig/|windows\.h|winbase\.h|shlobj\.h|io\.h|direct\.h|emscripten|unistd\.h|fcntl\.h|strings\.h|dlfcn\.h|pthread\.h|sys/|SDL_syswm\.h'
    if hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include *<($headers)" src \
        --include='*.cpp' --include='*.h' | shared) && [ -n "$hits" ]; then
      echo "$hits"
      echo "portable: the lines above include a header some systems lack outside a per-platform folder"
      bad=1
    fi
    if hits=$(grep -rnE 'std::bit_cast *<' src tests bench tools --include='*.cpp' --include='*.h') &&
        [ -n "$hits" ]; then
      echo "$hits"
      echo "portable: std::bit_cast is missing from the browser build's library: use BitCast (game/BitCast.h)"
      bad=1
    fi
    [ "$bad" = 0 ] || exit 1
    echo "portable: 1 passed, 0 failed"
    ;;
  *)
    echo "usage: checks.sh format|layers|portable"
    exit 2
    ;;
esac
