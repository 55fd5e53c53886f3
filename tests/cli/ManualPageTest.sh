#!/usr/bin/env bash
# The manual page renders with man, cleanly, is made from the program's
# --help in the page's locale (default C.UTF-8, English) and names every
# option that it names.
#   ManualPageTest.sh PAGE PROGRAM [LOCALE]
set -euo pipefail
page=$1 program=$2
export LC_ALL=${3:-C.UTF-8} MANWIDTH=80
unset LANGUAGE

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

man -l "$page" >"$work/page" 2>"$work/warnings" || fail "man -l $page failed: $(cat "$work/warnings")"
[ ! -s "$work/warnings" ] || fail "man warns: $(cat "$work/warnings")"
grep -q '^ *zengero-search - ' "$work/page" || fail "no NAME line: $(head -5 "$work/page")"

# The description's first words, as --help gives them in this locale.
words=$("$program" --help | sed -n 3p | cut -d' ' -f1-3)
tr -s ' ' <"$work/page" | grep -qF "$words" || fail "the page is not made from this --help: no '$words'"

mapfile -t options < <("$program" --help | sed -n 's/^  \(--[a-z][a-z-]*\).*/\1/p')
[ ${#options[@]} -gt 0 ] || fail "--help names no options"
for option in "${options[@]}"; do
  grep -q -- "\(^\|[^a-z-]\)$option\([^a-z-]\|$\)" "$work/page" || fail "the page does not name $option"
done
echo "ok: the page names ${options[*]}"
