#!/usr/bin/env bash
# The bash completion, sourced as bash-completion would, completes the
# options, the word lists' names after --dictionary and file names after
# --word-list.
#   CompletionTest.sh COMPLETION
set -uo pipefail
completion=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=/dev/null
source "$completion" || fail "cannot source $completion"
function=$(complete -p zengero-search 2>/dev/null | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || fail "zengero-search has no completion function"

# The candidates for the last of the words, sorted, on one line.
candidates() {
  COMP_WORDS=(zengero-search "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  "$function" zengero-search "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd '|'
}

touch "$work/lista.dat" "$work/lista 2.dat" "$work/other.txt"
failures=0
while IFS=';' read -r words expected; do
  eval "set -- $words"
  actual=$(candidates "$@")
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: after zengero-search $words: '$actual' instead of '$expected'" >&2
    failures=$((failures + 1))
  fi
done <<CASES
--d;--dictionary
--m;--max-length|--metre|--min-length
--sy;--syllables
--metre '';
--ver;--version
'';
--dictionary magy;magyar|magyarag
--dictionary '';angol|magyar|magyarag
--word-list '$work/li';$work/lista 2.dat|$work/lista.dat
--suffix '';
--suffix 3 --p;--percent
-- --d;
ház --r;--raw
CASES
[ "$failures" -eq 0 ] || exit 1
echo "ok"
