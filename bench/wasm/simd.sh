#!/usr/bin/env bash
# Whether WebAssembly's 128-bit vectors (-msimd128) make the raster's loops faster in the page:
# bench/wasm/raster_wasm.cpp built with Emscripten as the page is (-O3), once without and once
# with them, each run under node. Figures only, as ratios to a memcpy in the same run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"
ports_web_env
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for simd in "" -msimd128; do
  em++ -std=c++20 -O3 $simd -I "$root/src" -I "$work" -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1 \
    "$root/bench/wasm/raster_wasm.cpp" "$root/src/platform/Raster.cpp" \
    "$root/src/platform/SharpScaler.cpp" "$root/src/platform/any_cpu/WidestKernels.cpp" -o "$work/raster${simd}.js"
  echo "--- ${simd:-no SIMD}"
  node "$work/raster${simd}.js"
done
