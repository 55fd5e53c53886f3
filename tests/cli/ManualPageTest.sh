#!/usr/bin/env bash
# The manual page renders with man, cleanly, and names every option that the
# program's --help names.
#   ManualPageTest.sh PAGE PROGRAM
set -euo pipefail
page=$1 program=$2
export LC_ALL=C.UTF-8 MANWIDTH=80

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

man -l "$page" >"$work/page" 2>"$work/warnings" || fail "man -l $page failed: $(cat "$work/warnings")"
[ ! -s "$work/warnings" ] || fail "man warns: $(cat "$work/warnings")"
grep -q '^ *zengero-search - ' "$work/page" || fail "no NAME line: $(head -5 "$work/page")"

mapfile -t options < <("$program" --help | sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p')
[ ${#options[@]} -gt 0 ] || fail "--help names no options"
for option in "${options[@]}"; do
  grep -q -- "\(^\|[^a-z-]\)$option\([^a-z-]\|$\)" "$work/page" || fail "the page does not name $option"
done
echo "ok: the page names ${options[*]}"
