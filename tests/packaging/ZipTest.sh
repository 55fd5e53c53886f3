#!/usr/bin/env bash
# The Windows ZIP, unpacked into a fresh folder, runs zengero-search.exe
# under Wine from another folder.
#
#   ZipTest.sh BUILD_DIR WINE_RUN PROGRAM_FILE...
source "$(dirname "$0")/common.sh"
build=$1
wine_run=$2
shift 2
program_files=("$@")

reference_search() { "$wine_run" "$build" "$build/bin/zengero-search.exe" "$@"; }

cpack --config "$build/CPackConfig.cmake" -G ZIP -B "$scratch/package" >"$scratch/cpack.log" ||
  fail "cpack: $(cat "$scratch/cpack.log")"
archives=("$scratch"/package/zengero-*-win*.zip)
[ ${#archives[@]} -eq 1 ] && [ -f "${archives[0]}" ] || fail "no single ZIP: ${archives[*]}"
mkdir "$scratch/fresh"
(cd "$scratch/fresh" && cmake -E tar xf "${archives[0]}")
folder="$scratch/fresh/$(basename "${archives[0]}" .zip)"
expect_folder "$folder" "${program_files[@]}" OLVASSEL.txt

expect_same_search "$wine_run" "$build" "$folder/zengero-search.exe"
echo "PASS"
