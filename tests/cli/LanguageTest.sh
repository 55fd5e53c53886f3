#!/usr/bin/env bash
# zengero-search speaks Hungarian where the locale (on Windows the
# user-interface language) is Hungarian, English otherwise: the same bad
# command lines give the same exit status in both, each message in its
# language; the messages the window also shows stay as they are.
#   LanguageTest.sh PROGRAM                 runs it with LC_ALL set
#   LanguageTest.sh PROGRAM WINE_RUN BUILD  runs it under Wine in that locale
set -uo pipefail
program=$1 wine_run=${2:-} build=${3:-}

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
printf 'alma\r\npalma\r\n' >"$work/lista.dat"

# Runs the program from $work in locale $1; its output in $work/out.$1, $work/err.$1.
run() {
  local locale=$1
  shift
  if [ -n "$wine_run" ]; then
    (cd "$work" && ZENGERO_WINE_LOCALE=$locale "$wine_run" "$build" "$program" "$@" >"out.$locale" 2>"err.$locale")
  else
    (cd "$work" && env -u LANGUAGE LC_ALL="$locale" "$program" "$@" >"out.$locale" 2>"err.$locale")
  fi
}

# arguments | exit status | English text | Hungarian text (on standard error; --help on standard output)
while IFS='|' read -r arguments status english hungarian; do
  eval "set -- $arguments"
  run C.UTF-8 "$@"
  en_status=$?
  run hu_HU.UTF-8 "$@"
  hu_status=$?
  stream=err
  [ "${1:-}" != --help ] || stream=out
  [ "$en_status" = "$hu_status" ] || fail "$arguments: exit status $en_status in English, $hu_status in Hungarian"
  [ "$en_status" = "$status" ] || fail "$arguments: exit status $en_status, not $status"
  grep -qF -- "$english" "$work/$stream.C.UTF-8" || fail "$arguments: English lacks '$english': $(cat "$work/$stream.C.UTF-8")"
  grep -qF -- "$hungarian" "$work/$stream.hu_HU.UTF-8" ||
    fail "$arguments: Hungarian lacks '$hungarian': $(cat "$work/$stream.hu_HU.UTF-8")"
  ! grep -qF -- "$english" "$work/$stream.hu_HU.UTF-8" || fail "$arguments: Hungarian holds the English '$english'"
done <<'CASES'
--suffix x alma|2|--suffix needs a whole number from -2147483648 to 2147483647, not "x"|--suffix: -2147483648 és 2147483647 közötti egész számot vár, nem ezt: "x"
--suffix x alma|2|Try 'zengero-search --help'.|Segítség: 'zengero-search --help'.
--suffix|2|--suffix needs a value|--suffix: hiányzik az értéke
--bogus alma|2|unknown option --bogus|ismeretlen kapcsoló: --bogus
|2|a QUERY is needed|hiányzik a keresett SZÓ
alma palma|2|only one QUERY may be given|csak egy SZÓ adható meg
--dictionary x alma|2|--dictionary takes magyar, magyarag or angol, not "x"|--dictionary: magyar, magyarag vagy angol lehet, nem ez: "x"
--order x alma|2|--order takes strength, not "x"|--order: csak strength lehet, nem ez: "x"
--assonance 0 alma|2|--assonance needs at least 1 vowel, not "0"|--assonance: legalább 1 magánhangzót vár, nem ezt: "0"
--word-list lista.dat --assonance 3 alma|2|--assonance 3 needs a QUERY with at least 3 vowels|--assonance 3: a SZÓ-ban legalább 3 magánhangzó kell
--sound --assonance 1 love|2|--sound and --assonance cannot be combined|a --sound és az --assonance nem használható együtt
--sound --dictionary magyar love|2|--sound searches the English list angol|a --sound az angol listában keres
--sound qzxvwk|2|--sound needs a QUERY whose pronunciation is known|a --sound olyan SZÓ-t vár, amelynek ismert a kiejtése
--syllables x alma|2|--syllables needs a number of syllables such as 3 or a range such as 2-4, not "x"|--syllables: szótagszámot (pl. 3) vagy tartományt (pl. 2-4) vár, nem ezt: "x"
--syllables 0 alma|2|--syllables needs at least 1 syllable, not "0"|--syllables: legalább 1 szótagot vár, nem ezt: "0"
--syllables 4-2 alma|2|--syllables needs the smaller number first, such as 2-4, not "4-2"|--syllables: elöl a kisebb számot várja (pl. 2-4), nem ezt: "4-2"
--metre -a alma|2|--metre needs a pattern of - (long or stressed), u (short or unstressed) and x (either), such as -uu for a dactyl, not "-a"|--metre: - (hosszú vagy hangsúlyos), u (rövid vagy hangsúlytalan) és x (bármelyik) jelekből álló mintát vár, pl. daktilusnak -uu, nem ezt: "-a"
--metre|2|--metre needs a value|--metre: hiányzik az értéke
--help|0|--metre PATTERN    hits whose syllables fit PATTERN|--metre MINTA      a MINTA-hoz illő szótagú találatok
--help|0|Usage: zengero-search [OPTIONS] [--] QUERY|Használat: zengero-search [KAPCSOLÓK] [--] SZÓ
--help|0|--dictionary NAME  magyar, magyarag (default) or angol:|--dictionary NÉV   magyar, magyarag (alapértelmezett) vagy angol:
CASES

# What the window shows too is the same in both: a failure's message and
# the count, byte for byte.
for arguments in '--word-list nincs.dat alma' '--word-list lista.dat alma'; do
  eval "set -- $arguments"
  run C.UTF-8 "$@"
  en_status=$?
  run hu_HU.UTF-8 "$@"
  [ $? = "$en_status" ] || fail "$arguments: the exit status differs"
  cmp -s "$work/err.C.UTF-8" "$work/err.hu_HU.UTF-8" ||
    fail "$arguments: '$(cat "$work/err.C.UTF-8")' in English, '$(cat "$work/err.hu_HU.UTF-8")' in Hungarian"
done
run hu_HU.UTF-8 --word-list nincs.dat alma
grep -qxF 'File not found.' <(tr -d '\r' <"$work/err.hu_HU.UTF-8") || fail "a missing list: $(cat "$work/err.hu_HU.UTF-8")"
run hu_HU.UTF-8 --word-list lista.dat alma
grep -qxF 'Találatok: 2 db' <(tr -d '\r' <"$work/err.hu_HU.UTF-8") || fail "the count: $(cat "$work/err.hu_HU.UTF-8")"

[ "$failures" -eq 0 ] || exit 1
echo "ok"
