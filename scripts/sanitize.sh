#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all, then
# runs the save reader's fuzz target (built with Clang) for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

asan="$root/build-asan"
cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTRIX_SANITIZE=ON \
  -DZENTRIX_BENCH=OFF -DZENTRIX_WERROR=ON >/dev/null
cmake --build "$asan" -j "$(nproc)"
# allocator_may_return_null: an allocation too large to be had fails as it does without the
# sanitizer (a null the caller handles: a window far too large for any surface is such a test),
# instead of ending the program.
(cd "$asan" && ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$(nproc)")

fuzz="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENTRIX_BENCH=OFF >/dev/null
cmake --build "$fuzz" --target fuzz_save_reader -j "$(nproc)"
corpus="$(mktemp -d)"
cp "$root"/tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
"$fuzz/tests/fuzz_save_reader" -max_total_time="${ZENTRIX_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 "$corpus"
rm -rf "$corpus"
