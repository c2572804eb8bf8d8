#!/usr/bin/env bash
# Builds the web page (scripts/build-web.sh) and runs its browser test through ctest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/ports/lib.sh
. "$root/scripts/ports/lib.sh"
build="${ZENTRIX_WEB_BUILD_DIR:-$root/build-web}"
read -ra runners <<<"$(ports_runner_packages web)"
ports_need "${runners[@]}"
"$root/scripts/build-web.sh"
# Verbose: the test's own lines, one a case and "N passed, N failed" last, are the report.
ctest --test-dir "$build" --output-on-failure -V
