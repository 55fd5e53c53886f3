# Shared by the packaging tests: checks that fail with a message, a scratch
# folder removed on exit, and the search every test runs.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A search whose hits depend on finding the word lists in the program's own
# folder; run from elsewhere, it succeeds only if that folder is found.
# Plain ASCII, so Wine passes it on whatever the host's locales.
query=(--dictionary angol apple)

# Fails unless FOLDER holds exactly the named files (and nothing else).
expect_folder() {
  local folder=$1
  shift
  local expected actual
  expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
  actual=$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
  [ "$expected" = "$actual" ] || fail "$folder holds
$actual
instead of
$expected"
}

# Runs the search with RUN... from a fresh folder elsewhere and compares its
# output and count with those of reference_search, which each test defines
# to run the program of the build tree. An empty result does not count.
expect_same_search() {
  local elsewhere="$scratch/elsewhere"
  mkdir -p "$elsewhere"
  (cd "$elsewhere" && "$@" "${query[@]}" >"$scratch/out" 2>"$scratch/err") ||
    fail "the search failed: $(cat "$scratch/err")"
  reference_search "${query[@]}" >"$scratch/expected-out" 2>"$scratch/expected-err"
  [ -s "$scratch/out" ] || fail "the search found nothing"
  cmp -s "$scratch/out" "$scratch/expected-out" || fail "the hits differ from the build's"
  cmp -s "$scratch/err" "$scratch/expected-err" || fail "the count differs: $(cat "$scratch/err")"
  [ -z "$(ls -A "$elsewhere")" ] || fail "the search wrote into the current folder"
}
