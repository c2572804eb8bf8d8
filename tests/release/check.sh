#!/usr/bin/env bash
# Checks the release's documents as a distribution would:
#   check.sh manpage <page>            groff renders it with every warning on, and says nothing
#   check.sh metadata <metainfo> <desktop entry>
#                                      appstreamcli and desktop-file-validate find nothing wrong
set -euo pipefail

fail() { echo "release: FAIL: $*"; exit 1; }

case "${1:-}" in
  manpage)
    page="$2"
    [ -s "$page" ] || fail "no manual page at $page"
    # groff reports bad macros, unknown escapes and overlong lines on standard error, and may
    # still exit 0: both count.
    errors="$(mktemp)"
    trap 'rm -f "$errors"' EXIT
    status=0
    groff -man -ww -z "$page" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] || [ -s "$errors" ]; then
      cat "$errors"
      fail "groff exited with $status and the warnings above on $page"
    fi
    # The rendered page has every section a player looks for.
    text="$(MANWIDTH=80 man -l "$page" 2>/dev/null)"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
      grep -q "^$section\$" <<<"$text" || fail "the manual page has no $section section"
    done
    echo "manpage: 1 passed, 0 failed"
    ;;
  metadata)
    metainfo="$2"
    desktop="$3"
    [ -s "$metainfo" ] || fail "no metainfo at $metainfo"
    [ -s "$desktop" ] || fail "no desktop entry at $desktop"
    # Errors, warnings and notes fail; pedantic hints (a capital letter in the id) are only shown.
    appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "appstreamcli rejects $metainfo"
    out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
    # The entry the metadata launches is the one installed.
    launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
    [ "$launchable" = "$(basename "$desktop")" ] ||
      fail "the metadata launches '$launchable', the desktop entry is $(basename "$desktop")"
    echo "metadata: 1 passed, 0 failed"
    ;;
  *)
    echo "usage: check.sh manpage <page> | metadata <metainfo> <desktop entry>"
    exit 2
    ;;
esac
