#!/usr/bin/env bash
# The Debian package, installed with dpkg into a scratch root of its own,
# so that neither root nor the machine's package database is needed or
# touched: its files lie where `cmake --install --prefix /usr` puts them,
# zengero-search finds its word lists from another folder, man finds the
# manual page and the desktop entry lies where the menu looks; removed,
# the package leaves nothing behind.
#
#   DebianPackageTest.sh BUILD_DIR WINDOW_FILE PROGRAM_FILE...
source "$(dirname "$0")/common.sh"
build=$1
window=$2
shift 2
program_files=("$@")
id=hu.zengero.Zengero

reference_search() { "$build/bin/zengero-search" "$@"; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" ||
  fail "cpack: $(cat "$scratch/cpack.log")"
packages=("$scratch"/package/zengero_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no single package: ${packages[*]}"
package=${packages[0]}
version=$(dpkg-deb -f "$package" Version)
architecture=$(dpkg --print-architecture)
[ "$(basename "$package")" = "zengero_${version}_$architecture.deb" ] || fail "the package is named $(basename "$package")"

# Debian's own checks: no error and no warning (lintian.log lists the rest).
lintian --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 || fail "lintian: $(cat "$scratch/lintian.log")"
echo "lintian $(basename "$package"): no error, no warning"

# The libraries come from dpkg-shlibdeps: the C library, and Qt with the window.
depends=$(dpkg-deb -f "$package" Depends)
grep -q '\blibc6 (>=' <<<"$depends" || fail "Depends lacks the C library: $depends"
[ -z "$window" ] || grep -q '\blibqt6widgets6 (>=' <<<"$depends" || fail "Depends lacks Qt: $depends"
# This machine runs the programs, so what they need is installed here: an
# unmet dependency names a package that does not provide it.
dpkg-checkbuilddeps -d "$depends" /dev/null || fail "Depends is not met where the programs run: $depends"

# A root of its own with an empty package database. dpkg needs no
# superuser there when told so; it then leaves the files to their user.
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-depends --force-not-root --force-bad-path)
"${dpkg_root[@]}" --install "$package" >"$scratch/dpkg.log" 2>&1 || fail "dpkg --install: $(cat "$scratch/dpkg.log")"
"${dpkg_root[@]}" --status zengero | grep -qx 'Status: install ok installed' || fail "dpkg does not list it installed"
echo "installed with dpkg --root: $(find "$root" ! -type d ! -path "$root/var/*" | wc -l) files; Depends: $depends"

# The layout of `cmake --install`: the program folder, the launchers.
expect_folder "$root/usr/lib/zengero" "${program_files[@]}"
programs=(zengero-search)
[ -z "$window" ] || programs+=("$window")
for program in "${programs[@]}"; do
  [ "$(readlink "$root/usr/bin/$program")" = "../lib/zengero/$program" ] ||
    fail "/usr/bin/$program does not lead to the program folder"
done
for file in copyright changelog.gz; do
  [ -s "$root/usr/share/doc/zengero/$file" ] || fail "/usr/share/doc/zengero/$file is missing"
done
grep -qF "$(head -1 "$build/bin/NOTICE")" "$root/usr/share/doc/zengero/copyright" ||
  fail "the copyright file lacks the word lists' notice"

# The search through the launcher, from another folder.
query=(--dictionary magyarag ház)
expect_same_search "$root/usr/bin/zengero-search"
grep -qx 'lakóház' "$scratch/out" || fail "ház finds no lakóház: $(head -3 "$scratch/out")"
echo "/usr/bin/zengero-search ${query[*]}, from another folder: $(head -3 "$scratch/out" | paste -sd ' ') ... $(cat "$scratch/err")"

# man finds the page by the name alone, and shows it.
export MANPATH="$root/usr/share/man"
[ "$(man -w zengero-search)" = "$root/usr/share/man/man1/zengero-search.1.gz" ] ||
  fail "man finds $(man -w zengero-search 2>&1)"
LC_ALL=C.UTF-8 MANWIDTH=80 man zengero-search 2>&1 | grep -q -- '--dictionary' || fail "man shows no options"
# In a Hungarian locale, the Hungarian page.
[ "$(LC_ALL=hu_HU.UTF-8 man -w zengero-search)" = "$root/usr/share/man/hu/man1/zengero-search.1.gz" ] ||
  fail "man finds no Hungarian page: $(LC_ALL=hu_HU.UTF-8 man -w zengero-search 2>&1)"
LC_ALL=hu_HU.UTF-8 MANWIDTH=80 man zengero-search 2>&1 | grep -q 'KAPCSOLÓK' || fail "the Hungarian page is not Hungarian"
echo "man -w zengero-search: $(man -w zengero-search); in hu_HU.UTF-8: $(LC_ALL=hu_HU.UTF-8 man -w zengero-search)"
if [ -n "$window" ]; then
  [ "$(man -w "$window")" = "$root/usr/share/man/man1/$window.1.gz" ] || fail "man finds $(man -w "$window" 2>&1)"
  [ "$(LC_ALL=hu_HU.UTF-8 man -w "$window")" = "$root/usr/share/man/hu/man1/$window.1.gz" ] ||
    fail "man finds no Hungarian page: $(LC_ALL=hu_HU.UTF-8 man -w "$window" 2>&1)"
fi
bash "$(dirname "$0")/../cli/CompletionTest.sh" "$root/usr/share/bash-completion/completions/zengero-search" ||
  fail "the installed completion"

if [ -n "$window" ]; then
  # Where a menu looks for it (XDG_DATA_DIRS/applications), naming the
  # launcher by its path on the target system and an icon of the package.
  entry="$root/usr/share/applications/$id.desktop"
  [ -f "$entry" ] || fail "no desktop entry $id.desktop"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  grep -qxF "Exec=\"/usr/bin/$window\"" "$entry" || fail "Exec does not name /usr/bin/$window: $(grep ^Exec "$entry")"
  [ -x "$root/usr/bin/$window" ] || fail "/usr/bin/$window is missing"
  [ -f "$root/usr/share/icons/hicolor/256x256/apps/$id.png" ] || fail "the icon is missing"
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli rejects the metainfo"
  echo "desktop entry: ${entry#"$root"}, $(grep ^Exec= "$entry")"
fi

# Removed, it leaves nothing but dpkg's own empty database.
"${dpkg_root[@]}" --purge zengero >"$scratch/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$scratch/dpkg.log")"
left=$(cd "$root" && find . -mindepth 1 ! -type d ! -path './var/lib/dpkg/*' -printf '%P\n')
[ -z "$left" ] || fail "after removal these are left: $left"
left=$(cd "$root" && find . -mindepth 1 -type d ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' \
  ! -path './var/lib/dpkg/*' -printf '%P\n')
[ -z "$left" ] || fail "after removal these folders are left: $left"
! grep -q '^Package: zengero$' "$root/var/lib/dpkg/status" || fail "dpkg still lists the package"
echo "purged: nothing left but dpkg's own database"
echo "PASS"
