#!/usr/bin/env bash
# Every text the program passes through Translate has its translation in
# each catalogue, none fuzzy, with the same %s; and no catalogue keeps a
# text the program no longer has.
#   CatalogueTest.sh SOURCE_DIR CATALOGUE...
set -euo pipefail
source_dir=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$source_dir"
mapfile -t sources < <(find cli rhyme sound search os -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword=Translate -o "$work/messages.pot" "${sources[@]}"
count=$(($(grep -c "^msgid " "$work/messages.pot") - 1)) # without the header
[ "$count" -gt 0 ] || fail "no text passes through Translate"
for catalogue in "$@"; do
  msgfmt --check -o /dev/null "$catalogue" || fail "msgfmt rejects $catalogue"
  msgcmp "$catalogue" "$work/messages.pot" || fail "$catalogue lacks a translation"
  msgcmp --use-untranslated "$work/messages.pot" "$catalogue" || fail "$catalogue keeps a text the program lacks"
done
echo "ok: $count texts, each translated"
