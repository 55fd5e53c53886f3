#!/usr/bin/env bash
# The NSIS installer under Wine, silently: it installs into
# %LOCALAPPDATA%\Programs\Zengerő without administrator rights, the
# installed zengero-search.exe runs from another folder, and its uninstaller
# removes what was installed and the saved kimenet.txt, but not a file of
# the user's own.
#
#   InstallerTest.sh BUILD_DIR WINE_RUN WINDOW_FILE PROGRAM_FILE...
source "$(dirname "$0")/common.sh"
build=$1
wine_run=$2
window=$3
shift 3
program_files=("$@" OLVASSEL.txt)
uninstaller="Eltávolítás.exe"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zengero'

wine() { "$wine_run" "$build" "$@"; }
reference_search() { wine "$build/bin/zengero-search.exe" "$@"; }

# A Windows folder of the prefix, such as %LOCALAPPDATA%, as a Unix path.
unix_folder() {
  local windows
  windows=$(wine cmd /c echo "%$1%" | tr -d '\r')
  wine winepath -u "$windows" | tr -d '\r'
}

cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$scratch/package" >"$scratch/cpack.log" ||
  fail "cpack: $(cat "$scratch/cpack.log")"
installers=("$scratch"/package/zengero-*-win*-setup.exe)
[ ${#installers[@]} -eq 1 ] && [ -f "${installers[0]}" ] || fail "no single installer: ${installers[*]}"

programs=$(unix_folder LOCALAPPDATA)/Programs
folder="$programs/Zengerő"
shortcut="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Zengerő.lnk"

# What a failed or interrupted run may have left in the build's Wine prefix.
remove_leftovers() {
  rm -rf "$folder" "$programs/other.txt" "$shortcut"
  wine reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
}
remove_leftovers
trap 'remove_leftovers; rm -rf "$scratch"' EXIT

install_and_check() {
  wine "${installers[0]}" /S || fail "the installer failed"
  expect_folder "$folder" "${program_files[@]}" "$uninstaller"
  wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry in the registry"
  if [ -n "$window" ]; then
    [ -f "$shortcut" ] || fail "no Start-menu shortcut"
  fi
}

# The uninstaller hands over to a copy of itself in the temporary folder and
# returns at once; wait until the copy has finished.
uninstall_and_wait() {
  wine "$folder/$uninstaller" /S || fail "the uninstaller failed"
  for _ in $(seq 120); do
    if [ ! -e "$folder/$uninstaller" ] && ! wine reg query "$uninstall_key" >/dev/null 2>&1; then
      return
    fi
    sleep 0.5
  done
  fail "the uninstaller did not finish: $(ls -A "$folder")"
}

expect_uninstalled() {
  [ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
  [ -f "$programs/other.txt" ] || fail "the uninstaller removed a file outside its folder"
}

install_and_check
expect_same_search wine "$folder/zengero-search.exe"

# The program's save, and files of the user's own inside and beside the
# program's folder.
printf 'kal\xe1cs\r\n' >"$folder/kimenet.txt"
printf 'own\r\n' >"$folder/own.txt"
printf 'other\r\n' >"$programs/other.txt"
uninstall_and_wait
expect_uninstalled
expect_folder "$folder" own.txt

# Without a file of the user's own, the folder goes too.
rm "$folder/own.txt"
install_and_check
uninstall_and_wait
expect_uninstalled
[ ! -e "$folder" ] || fail "the uninstaller left $folder: $(ls -A "$folder")"
echo "PASS"
