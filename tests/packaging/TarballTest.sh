#!/usr/bin/env bash
# The Linux tarball, unpacked into a fresh folder, runs a search from
# another folder; its README names the Debian packages that provide the Qt
# libraries the window links against.
#
#   TarballTest.sh BUILD_DIR WINDOW_FILE PROGRAM_FILE...
source "$(dirname "$0")/common.sh"
build=$1
window=$2
shift 2
program_files=("$@")

reference_search() { "$build/bin/zengero-search" "$@"; }

cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$scratch/package" >"$scratch/cpack.log" ||
  fail "cpack: $(cat "$scratch/cpack.log")"
tarballs=("$scratch"/package/zengero-*-linux-*.tar.gz)
[ ${#tarballs[@]} -eq 1 ] && [ -f "${tarballs[0]}" ] || fail "no single tarball: ${tarballs[*]}"
mkdir "$scratch/fresh"
tar -xzf "${tarballs[0]}" -C "$scratch/fresh"
folder="$scratch/fresh/$(basename "${tarballs[0]}" .tar.gz)"
expect_folder "$folder" "${program_files[@]}" README.txt zengero-search.1 zengero-search.hu.1 zengero-search.bash
for setting in "$ZENGERO_AUTHOR_NAME" "$ZENGERO_CONTACT_ADDRESS" "$ZENGERO_HOMEPAGE_URL"; do
  grep -qF "$setting" "$folder/README.txt" || fail "README.txt does not name $setting"
done

expect_same_search "$folder/zengero-search"

if [ -n "$window" ]; then
  # The Qt libraries the window links against directly; their packages
  # bring the rest.
  mapfile -t needed < <(readelf -d "$folder/$window" | sed -n 's/.*Shared library: \[\(libQt6[^]]*\)\].*/\1/p')
  [ ${#needed[@]} -gt 0 ] || fail "the window links against no Qt library"
  for name in "${needed[@]}"; do
    library=$(ldd "$folder/$window" | awk -v name="$name" '$1 == name {print $3}')
    [ -n "$library" ] || fail "$name is not found"
    package=$(dpkg -S "$(readlink -f "$library")" | cut -d: -f1)
    grep -qw "$package" "$folder/README.txt" ||
      fail "README.txt does not name $package, which provides $library"
  done
  grep -qw qt6-qpa-plugins "$folder/README.txt" || fail "README.txt does not name the platform plugins"
fi
echo "PASS"
